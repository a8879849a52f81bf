// The marker over an item that needs care. A tap starts its bar, and the care is done when that is full.
#pragma once

#include "base/signals/Signal.h"
#include "config/ItemCareType.h"
#include "platform/display/Sprite.h"

namespace velmora {

class Bitmap;
class Item;
class ProgressBar;

class CareTip final : public Sprite {
 public:
  Signal completed{this};

  CareTip(ItemCareType type, Item* item);

  /// Shows that kind of care, with an empty bar.
  void reset(ItemCareType type, Item* item);
  ItemCareType type() const { return _type; }
  Item* item() const;

 private:
  void start();
  void step();

  ItemCareType _type;
  Weak<Item> _item;
  Ref<Bitmap> icon;
  Ref<ProgressBar> bar;
  int framesDone = 0;
};

}  // namespace velmora
