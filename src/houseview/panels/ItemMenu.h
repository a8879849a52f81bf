// The picture buttons beside the thing that the player is working on. They only raise events; each is named after its
// picture.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class MapItemBase;

class ItemMenu final : public Sprite {
 public:
  enum class Mode { BUY_MODE, EDIT_MODE, FRIEND_MODE };

  void setTarget(MapItemBase* target, Mode mode);
  void removeTarget();
  MapItemBase* item() const;

 private:
  void addEditButtons();
  void addBuyButtons();
  template <class E>
  void addButton(std::string_view symbol, EventType<E> type);
  void arrange(Mode mode);

  Ref<MapItemBase> _item;
};

}  // namespace velmora
