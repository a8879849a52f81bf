#include "base/tracer/DragHandle.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace velmora {
namespace {

constexpr int DOUBLE_CLICK_MS = 400;

}  // namespace

DragHandle::DragHandle() {
  setHandCursor(true);
  setChildInputEnabled(false);
  addEventListener(PointerEvent::PRESS, {this, &DragHandle::onPress});
  addEventListener(PointerEvent::CLICK, {this, &DragHandle::onClick});
}

void DragHandle::onPress(const PointerEvent& event) {
  grip = dragged()->position() - event.stagePoint;
  stage()->addEventListener(PointerEvent::MOVE, {this, &DragHandle::onMove});
  stage()->addEventListener(PointerEvent::RELEASE, {this, &DragHandle::onRelease});
}

void DragHandle::onClick() {
  const std::int64_t now = service<Clock>().elapsedMs();
  const bool isSecond = lastClickMs && now - *lastClickMs <= DOUBLE_CLICK_MS;
  lastClickMs = isSecond ? std::nullopt : std::optional(now);
  if (isSecond) doubleClicked.dispatch();
}

}  // namespace velmora
