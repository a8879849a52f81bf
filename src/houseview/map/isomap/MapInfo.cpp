#include "houseview/map/isomap/MapInfo.h"

namespace velmora {
namespace {

/// What the counters at the top, and the lowered stuff panel at the bottom, cover of the map.
constexpr double TOP_MARGIN = 114;
constexpr double BOTTOM_MARGIN = 70;
constexpr double SIDE_MARGIN = 8;

}  // namespace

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
      if (pin.isMenu) keepWithinReach(*pin.display, pin.display->boundsIn(this).grown(TOP_MARGIN));
    } else if (pin.sprite) {
      pin.display->moveTo(view->projectedToLocal(pin.sprite->position() + pin.offset));
      keepWithinReach(*pin.display, pin.sprite->boundsIn(this));
    }
  }
}

void MapInfo::keepWithinReach(DisplayObject& display, const Rect& owner) const {
  const Rect screen = view->window();
  if (!owner.intersects(screen)) return;
  const Rect box = display.boundsIn(this);
  const auto push = [](double start, double end, double low, double high) {
    return std::max(low - start, std::min(high - end, 0.0));
  };
  display.moveBy(push(box.x, box.right(), SIDE_MARGIN, screen.right() - SIDE_MARGIN),
                 push(box.y, box.bottom(), TOP_MARGIN, screen.bottom() - BOTTOM_MARGIN));
}

}  // namespace velmora
