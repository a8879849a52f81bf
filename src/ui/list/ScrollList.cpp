#include "ui/list/ScrollList.h"

#include <cmath>

#include "base/utils/DisplayUtil.h"
#include "base/utils/DrawUtil.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "shell/Game.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"

namespace velmora {
namespace {

constexpr double THUMB_MARGIN = 3;
constexpr double THUMB_RANGE = ScrollList::BAR_HEIGHT - 2 * THUMB_MARGIN;
/// A longer move within one frame is a drag, and no longer a tap on whatever was pressed.
constexpr double TAP_TOLERANCE = 5;
/// So is a slow move that gets this far from the press, which is more than a finger wobbles.
constexpr double SLOW_TAP_TOLERANCE = 12;
constexpr double WHEEL_STEP = 72;

}  // namespace

ScrollList::ScrollList(Sprite* content, const Layout& layout)
    : list(addNew<Sprite>()), window(layout.window), listHeight(content->localBounds().bottom()), barTop(layout.bar.y) {
  // The gaps between the entries take presses too.
  DrawUtil::fillRect(list->graphics(), 0, window.width, listHeight, 0);
  list->addChild(content);
  list->moveTo(window.topLeft());
  list->setMask(Mask{window});
  list->setSnapsToPixels(true);
  if (listHeight <= window.height) return;

  createBar(layout.bar);
  list->addEventListener(PointerEvent::PRESS, {this, &ScrollList::startDrag});
  addEventListener(PointerEvent::WHEEL, {this, &ScrollList::onWheel});
  addEventListener(Event::REMOVED_FROM_STAGE, {this, &ScrollList::endDrag});
}

void ScrollList::createBar(Point corner) {
  const auto track = NineSliceBitmapFactory::getSliderBack();
  track->setHeight(BAR_HEIGHT);
  DisplayUtil::add(track.get(), this, corner.x, corner.y);

  thumb = NineSliceBitmapFactory::getSliderFront();
  thumb->setHeight(THUMB_RANGE * window.height / listHeight);
  DisplayUtil::addTogether(thumb.get(), track.get(), 0, THUMB_MARGIN, Aligns::TOP, Aligns::TOP);
}

double ScrollList::scrolled() const { return window.y - list->y(); }

void ScrollList::scrollTo(double distance) {
  list->setY(window.y - std::clamp(distance, 0.0, listHeight - window.height));
  // The thumb of a very long list cannot be as short as its share, and must not leave the track for that.
  const double travel = std::min(THUMB_RANGE * scrolled() / listHeight, THUMB_RANGE - thumb->height());
  thumb->setY(barTop + THUMB_MARGIN + travel);
}

void ScrollList::startDrag() {
  if (!scrollEnabled || stage() == nullptr) return;
  pressY = lastPointerY = pointer().y;
  Game::frameTicker().addMethod({this, &ScrollList::followPointer});
  service<Stage>().addEventListener(PointerEvent::RELEASE, {this, &ScrollList::endDrag});
}

void ScrollList::followPointer() {
  const double move = lastPointerY - pointer().y;
  lastPointerY = pointer().y;
  if (std::abs(move) > TAP_TOLERANCE || std::abs(lastPointerY - pressY) > SLOW_TAP_TOLERANCE) {
    list->setChildInputEnabled(false);
  }
  scrollTo(scrolled() + move);
}

void ScrollList::endDrag() {
  list->setChildInputEnabled(true);
  Game::frameTicker().removeMethod({this, &ScrollList::followPointer});
  service<Stage>().removeEventListener(PointerEvent::RELEASE, {this, &ScrollList::endDrag});
}

void ScrollList::onWheel(const PointerEvent& wheel) {
  if (scrollEnabled) scrollTo(scrolled() - std::clamp(wheel.delta, -1, 1) * WHEEL_STEP);
}

}  // namespace velmora
