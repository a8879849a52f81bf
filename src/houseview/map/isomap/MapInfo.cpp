#include "houseview/map/isomap/MapInfo.h"

#include <limits>
#include <span>

#include "base/framework/IInjector.h"
#include "shell/Game.h"
#include "ui/info/InfoPart.h"

namespace velmora {
namespace {

/// What the counters at the top, and the lowered stuff panel at the bottom, cover of the map.
constexpr double TOP_MARGIN = 114;
constexpr double BOTTOM_MARGIN = 70;
constexpr double SIDE_MARGIN = 8;
/// Between a panel and the controls that it keeps clear of.
constexpr double CONTROL_GAP = 6;

/// The top left corner, nearest to the box's own, at which the box lies within `area` and overlaps no obstacle; failing
/// that, the nearest within `area`. Only the obstacles' edges can stop a box, so they are the places worth trying.
Point nearestFreeSpot(const Rect& box, const Rect& area, std::span<const Rect> obstacles) {
  const auto into = [](double start, double size, double low, double high) {
    return std::clamp(start, low, std::max(low, high - size));
  };
  std::vector<double> lefts{box.x};
  std::vector<double> tops{box.y};
  for (const Rect& obstacle : obstacles) {
    lefts.insert(lefts.end(), {obstacle.right(), obstacle.x - box.width});
    tops.insert(tops.end(), {obstacle.bottom(), obstacle.y - box.height});
  }
  Point best{into(box.x, box.width, area.x, area.right()), into(box.y, box.height, area.y, area.bottom())};
  double bestDistance = std::numeric_limits<double>::infinity();
  for (const double left : lefts) {
    for (const double top : tops) {
      const Rect spot{into(left, box.width, area.x, area.right()), into(top, box.height, area.y, area.bottom()),
                      box.width, box.height};
      if (std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return obstacle.intersects(spot); })) continue;
      if (const double distance = (spot.topLeft() - box.topLeft()).length(); distance < bestDistance) {
        bestDistance = distance;
        best = spot.topLeft();
      }
    }
  }
  return best;
}

}  // namespace

void MapInfo::addTipOnItem(DisplayObject* display, IsoSprite* sprite, Point offset, bool isMenu) {
  std::erase_if(pins, [&](const Pin& pin) { return pin.sprite == sprite; });
  sprite->addEventListener(IsoSprite::MOVED, {this, &MapInfo::calculateTipsPos});
  add({.display = display, .sprite = sprite, .offset = offset, .isMenu = isMenu});
}

void MapInfo::add(const Pin& pin) {
  std::erase_if(pins, [&](const Pin& other) { return other.display.get() == pin.display.get(); });
  addChild(pin.display.get());
  pins.push_back(pin);
  calculateTipsPos();
}

void MapInfo::calculateTipsPos() {
  std::erase_if(pins, [&](const Pin& pin) { return !pin.display || pin.display->parent() != this; });
  for (const Pin& pin : pins) {
    if (pin.point) {
      pin.display->moveTo(view->isoToLocal(*pin.point) - pin.display->localBounds().center());
      if (pin.isMenu) keepWithinReach(*pin.display, pin.display->boundsIn(this).grown(TOP_MARGIN));
      if (pin.isMenu || pin.isPanel) keepClearOfControls(*pin.display);
    } else if (pin.sprite) {
      pin.display->moveTo(view->projectedToLocal(pin.sprite->position() + pin.offset));
      keepWithinReach(*pin.display, pin.sprite->boundsIn(this));
      if (pin.isMenu) keepClearOfControls(*pin.display);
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

// A panel that reaches onto the screen comes all the way in, and out from under the head-up display, so that its title
// and button can be read and tapped.
void MapInfo::keepClearOfControls(DisplayObject& display) const {
  const Rect screen = view->window();
  const Rect box = display.boundsIn(this);
  if (!box.intersects(screen)) return;
  const Point shift = nearestFreeSpot(box, screen.grown(-SIDE_MARGIN), controls()) - box.topLeft();
  display.moveBy(shift.x, shift.y);
}

Point MapInfo::shiftIntoView(const Rect& box) const {
  return nearestFreeSpot(box, view->window().grown(-SIDE_MARGIN), controls()) - box.topLeft();
}

void MapInfo::hideUnderControls(DisplayObject& display, const Rect& onStage) {
  const InfoPart* hud = display.stage() != nullptr ? Game::injector().getInstance<InfoPart>() : nullptr;
  if (hud == nullptr) return;
  const auto controls = hud->controlBounds();
  display.setAlpha(std::ranges::any_of(controls, [&](const Rect& control) { return control.intersects(onStage); }) ? 0
                                                                                                                   : 1);
}

std::vector<Rect> MapInfo::controls() const {
  std::vector<Rect> found;
  if (const InfoPart* hud = Game::injector().getInstance<InfoPart>()) {
    const Matrix toLocal = globalMatrix().inverted();
    for (const Rect& control : hud->controlBounds()) found.push_back(toLocal.apply(control).grown(CONTROL_GAP));
  }
  return found;
}

}  // namespace velmora
