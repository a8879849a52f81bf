/*
 * Turns pointer events into drags and double clicks. A press records the grip and starts listening
 * to the stage, moves go through dragTo(), and the release ends the listening.
 */
#include "base/tracer/DragHandle.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

constexpr std::chrono::milliseconds DOUBLE_CLICK_TIME{400};

}  // namespace

DragHandle::DragHandle() {
  setHandCursor(true);
  setChildInputEnabled(false);
  addEventListener(PointerEvent::PRESS, {this, &DragHandle::onPress});
  addEventListener(PointerEvent::CLICK, {this, &DragHandle::onClick});
}

void DragHandle::onPress(const PointerEvent& event) {
  // An object at x 100 pressed at 130 has a grip of -30, so a pointer at 140 asks for 110.
  grip = dragged()->position() - event.stagePoint;
  stage()->addEventListener(PointerEvent::MOVE, {this, &DragHandle::onMove});
  stage()->addEventListener(PointerEvent::RELEASE, {this, &DragHandle::onRelease});
}

void DragHandle::onClick() {
  const std::chrono::milliseconds now = service<Clock>().elapsed();
  const bool isSecond = lastClick && now - *lastClick <= DOUBLE_CLICK_TIME;
  // A completed pair is forgotten, so clicks at 0, 300 and 600 ms make one double click, not two.
  lastClick = isSecond ? std::nullopt : std::optional(now);
  if (isSecond) doubleClicked.dispatch();
}

}  // namespace velmora
