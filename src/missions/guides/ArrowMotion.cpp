/*
 * Places a guide arrow beside a target and moves it between a rest point and the target. The align
 * decides the side, and from it follow the arrow's rotation and the way it draws back. The static
 * functions work out the same path without an arrow, as points to press or as the area it sweeps.
 * They take the container's origin as the point aimed at.
 */
#include "missions/guides/ArrowMotion.h"

#include <cmath>

#include "base/utils/DisplayUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tween.h"
#include "ui/asset/Asset.h"

namespace velmora {
namespace {

/// -1 at the left of or above the target, 1 at the right of or below it, 0 in the middle.
Point sideOf(Aligns align) { return {2 * horizontalShare(align) - 1, 2 * verticalShare(align) - 1}; }

// The offset from the target to where the swing starts. A middle align has a side of 0 on that
// axis and so no offset along it.
Point retreatOf(Aligns align) {
  const Point side = sideOf(align);
  const double rise =
      align == Aligns::TOP_LEFT ? ArrowMotion::ARROW_MOTION_CORNER_DISTANCE : ArrowMotion::ARROW_MOTION_DISTANCE;
  return {side.x * ArrowMotion::ARROW_MOTION_CORNER_DISTANCE, side.y * rise};
}

}  // namespace

Arrow::Arrow(Aligns align) : _align(align) {
  DisplayUtil::add(Asset::getBitmap("ArrowGuide").get(), this, 0, 0, Aligns::TOP);
  const Point side = sideOf(align);
  // Below the target the picture stays unrotated and above it turns by 180 degrees; corners add a
  // slant, so TOP_LEFT gives 180 - 45 = 135.
  setRotation(side.y < 0 ? 180 + 45 * side.x : -45 * side.x);
  setInteractive(false);
}

// The arrow only observes its target; the cast lets a weak reference watch it.
void Arrow::setPointsAt(Point globalPoint, const DisplayObject* target) {
  _pointsAt = globalPoint;
  _target = const_cast<DisplayObject*>(target);
}

ArrowMotion::ArrowMotion(Sprite* container, const DisplayObject* target, Aligns align, int offset)
    : ArrowMotion(container, DisplayUtil::getRelativePosition(target, align, offset), align) {
  // The other constructor sets the point without a target, so the same point is set again together
  // with it.
  arrow->setPointsAt(arrow->pointsAt(), target);
}

// startPoint is computed from endPoint, so the class must declare endPoint first: members are
// initialized in order of declaration. Both are in the container's coordinates.
ArrowMotion::ArrowMotion(Sprite* container, Point globalPoint, Aligns align)
    : arrow(container->addNew<Arrow>(align)),
      endPoint(container->globalToLocal(globalPoint)),
      startPoint(endPoint + retreatOf(align)) {
  arrow->setPointsAt(globalPoint);
  arrow->setSwingsFrom(container->localToGlobal(startPoint));
  arrow->moveTo(startPoint);
}

ArrowMotion::Frame ArrowMotion::frameOf(const Sprite& container, Aligns align) {
  const Ref<Bitmap> picture = Asset::getBitmap("ArrowGuide");
  const Point away = retreatOf(align);
  // Must not be 0, as the next step divides by it, so the align has to lie off the middle on at
  // least one axis. A retreat of (30, 40) gives a swing of 50, along (0.6, 0.8) and across (-0.8,
  // 0.6).
  const double swing = std::hypot(away.x, away.y);
  const Point along = away * (1 / swing);
  return {.container = container,
          .origin = container.localToGlobal({}),
          .along = along,
          .across = {-along.y, along.x},
          .swing = swing,
          .length = picture->height(),
          .width = picture->width()};
}

std::vector<Point> ArrowMotion::pressesOn(const Sprite& container, Aligns align, double shaft) {
  // Every few pixels, and a quarter of the arrow's width off its middle.
  constexpr double STEP = 4;
  constexpr double SIDE = 0.25;
  const Frame frame = frameOf(container, align);
  std::vector<Point> presses;
  // `shaft` is the share of the arrow's length to cover. With a swing of 30, a length of 50 and a
  // shaft of 0.5 the limit is 55, so the rows run from 0 to 52: 14 rows of three points.
  for (double distance = 0; distance <= frame.swing + shaft * frame.length; distance += STEP) {
    for (const double side : {-SIDE, 0.0, SIDE}) presses.push_back(frame.at(distance, side));
  }
  return presses;
}

Rect ArrowMotion::sweptOn(const Sprite& container, Aligns align) {
  const Frame frame = frameOf(container, align);
  Point least = frame.at(0, 0);
  Point most = least;
  // The far end is the arrow's tail when it is fully drawn back, so these four corners enclose the
  // whole swing, and a slanted arrow gets its upright bounding box.
  for (const double distance : {0.0, frame.swing + frame.length}) {
    for (const double side : {-0.5, 0.5}) {
      const Point corner = frame.at(distance, side);
      least = {std::min(least.x, corner.x), std::min(least.y, corner.y)};
      most = {std::max(most.x, corner.x), std::max(most.y, corner.y)};
    }
  }
  return Rect::between(least.x, least.y, most.x, most.y);
}

void ArrowMotion::stop() {
  Tween::killTweensOf(arrow.get());
  arrow->removeFromParent();
}

void ArrowMotion::moveTo(Point point, const Callback<>& then) {
  // After stop() the arrow has no parent, so no new tween starts and `then` is not called, which
  // ends a swing that is chained through it.
  if (arrow->parent() == nullptr) return;
  Tween::to(arrow.get(), ARROW_MOTION_DURATION, {.x = point.x, .y = point.y}, {.onComplete = then});
}

}  // namespace velmora
