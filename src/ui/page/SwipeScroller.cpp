/*
 * Moves its content along one axis while the pointer is held, and lets it glide on after a quick
 * release. A press records where the content was grabbed and listens on the stage, moves go
 * through jumpTo, and the release ends the listening and decides on a fling and a tap. Both jumpTo
 * and slideTo end in place(), which fires `moved`.
 */
#include "ui/page/SwipeScroller.h"

#include <chrono>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace velmora {
namespace {

constexpr double SWEEP_DISTANCE = 5;
constexpr int SAMPLE_MS = 50;
/// In pixels a second.
constexpr double FLING_SPEED = 50;
/// A fling goes as far as its speed would carry it in this time.
constexpr double FLING_REACH_SECONDS = 0.3;
constexpr double FLING_SECONDS = 0.7;

}  // namespace

SwipeScroller::SwipeScroller(Sprite* content, Axis axis) : content(share(content)), axis(axis) {
  // Until setRange is called the range is a single point, so the content does not scroll.
  minimum = maximum = position();
  content->setSnapsToPixels(true);
  content->addEventListener(PointerEvent::PRESS, {this, &SwipeScroller::onPress});
}

void SwipeScroller::setRange(double min, double max) {
  // Content shorter than its window yields a min above max; setRange(275, 5) becomes 5 to 5. This
  // also keeps the bounds in the order that std::clamp requires.
  minimum = std::min(min, max);
  maximum = max;
  moved.dispatch();
}

void SwipeScroller::jumpTo(double target) {
  // A slide left running would overwrite the new position at its next step.
  Tween::killTweensOf(this);
  place(std::clamp(target, minimum, maximum));
}

void SwipeScroller::slideTo(double target, double seconds) {
  const auto step = [this, from = position(), to = std::clamp(target, minimum, maximum)](double progress) {
    place(std::lerp(from, to, progress));
  };
  Tween::killTweensOf(this);
  Tween::run(this, seconds, {.onStep = {this, step}});
}

double SwipeScroller::position() const { return axis == Axis::X ? content->x() : content->y(); }

void SwipeScroller::place(double target) {
  axis == Axis::X ? content->setX(target) : content->setY(target);
  moved.dispatch();
}

SwipeScroller::Sample SwipeScroller::sampleOf(const PointerEvent& event) const {
  // The matrix takes the point on into the parent's coordinates, where the content's own x and y
  // are measured. Local coordinates alone would shift as the content moves.
  const Point point = content->matrix().apply(content->globalToLocal(event.stagePoint));
  return {axis == Axis::X ? point.x : point.y, service<Clock>().elapsed().count()};
}

void SwipeScroller::onPress(const PointerEvent& event) {
  Tween::killTweensOf(this);
  isSweep = false;
  newer = older = sampleOf(event);
  // Grabbed at 120 with the content at 5, the offset is 115, so a pointer at 100 puts the content
  // at -15.
  grabOffset = newer.at - position();
  service<Stage>().addEventListener(PointerEvent::RELEASE, {this, &SwipeScroller::onRelease});
  if (minimum < maximum) service<Stage>().addEventListener(PointerEvent::MOVE, {this, &SwipeScroller::onMove});
}

void SwipeScroller::onMove(const PointerEvent& event) {
  const Sample now = sampleOf(event);
  jumpTo(now.at - grabOffset);
  isSweep = std::abs(now.at - older.at) >= SWEEP_DISTANCE;
  if (now.timeMs - older.timeMs > SAMPLE_MS) older = std::exchange(newer, now);
}

void SwipeScroller::onRelease(const PointerEvent& event) {
  service<Stage>().removeListenersOf(this);
  auto* target = event.targetAs<DisplayObject>();
  const Sample now = sampleOf(event);
  // At least one millisecond, so that the division below never meets a zero span.
  const std::chrono::duration<double> span =
      std::chrono::milliseconds{std::max<std::int64_t>(now.timeMs - older.timeMs, 1)};
  const double speed = (now.at - older.at) / span.count();
  // For example, 30 pixels in 100 ms is a speed of 300, which carries the content 90 pixels
  // further.
  if (minimum < maximum && std::abs(speed) > FLING_SPEED)
    slideTo(position() + FLING_REACH_SECONDS * speed, FLING_SECONDS);
  if (!isSweep && content->contains(target)) tapped(target);
}

}  // namespace velmora
