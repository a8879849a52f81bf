// The marker over an item that needs care. A tap starts its bar, and the care is done when that is full. Like a room's
// sign, it steps out of sight while it lies under a control of the head-up display.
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
  /// Visible, and clear of the head-up display's controls: only then does a tap on it count.
  bool isShown() const { return visible() && alpha() > 0; }

 private:
  void start();
  void step();
  void keepOutFromUnderControls();

  ItemCareType _type;
  Weak<Item> _item;
  Ref<Bitmap> icon;
  Ref<ProgressBar> bar;
  int framesDone = 0;
};

}  // namespace velmora
