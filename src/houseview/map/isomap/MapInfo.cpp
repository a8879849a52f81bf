#include "houseview/map/isomap/MapInfo.h"

namespace velmora {

void MapInfo::addTip(DisplayObject* display, IsoPoint point) { add({.display = display, .point = point}); }

void MapInfo::addTipOnItem(DisplayObject* display, IsoSprite* sprite, Point offset) {
  std::erase_if(pins, [&](const Pin& pin) { return pin.sprite == sprite; });
  sprite->addEventListener(IsoSprite::MOVED, {this, &MapInfo::calculateTipsPos});
  add({.display = display, .sprite = sprite, .offset = offset});
}

void MapInfo::add(const Pin& pin) {
  std::erase_if(pins, [&](const Pin& other) { return other.display.get() == pin.display.get(); });
  addChild(pin.display);
  pins.push_back(pin);
  calculateTipsPos();
}

void MapInfo::calculateTipsPos() {
  std::erase_if(pins, [&](const Pin& pin) { return !pin.display || pin.display->parent() != this; });
  for (const Pin& pin : pins) {
    if (pin.point) {
      pin.display->moveTo(view->isoToLocal(*pin.point) - pin.display->localBounds().center());
    } else if (pin.sprite) {
      pin.display->moveTo(view->projectedToLocal(pin.sprite->position() + pin.offset));
    }
  }
}

}  // namespace velmora
