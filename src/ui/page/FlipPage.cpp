#include "ui/page/FlipPage.h"

#include <cmath>

#include "base/layout/LineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "ui/button/AssetButton.h"

namespace velmora {
namespace {

constexpr double ARROW_WIDTH = 40;
/// How far the window reaches beyond the strip's start on either side.
constexpr int WINDOW_MARGIN = 5;
constexpr double SWEEP_DISTANCE = 5;
constexpr int SAMPLE_MS = 50;
/// In pixels a second.
constexpr double FLING_SPEED = 50;
/// A fling goes as far as its speed would carry it in this time.
constexpr double FLING_REACH_SECONDS = 0.3;
constexpr double FLING_SECONDS = 0.7;

Ref<AssetButton> createArrow(std::string_view symbol) {
  auto arrow = make<AssetButton>(symbol);
  arrow->setScale(ARROW_WIDTH / arrow->width());
  return arrow;
}

}  // namespace

FlipPage::FlipPage(const std::vector<Ref<PageCellBase>>& cells, FlipPageOptions options)
    : row(addNew<Sprite>()), maskWidth(options.pageWidth - 2 * (options.startX - WINDOW_MARGIN)) {
  createRow(cells, options);
  createArrows(options.pageWidth);
  updateArrows();
}

void FlipPage::createRow(const std::vector<Ref<PageCellBase>>& cells, const FlipPageOptions& options) {
  row->moveTo(options.startX, options.startY);
  row->setSnapsToPixels(true);
  if (cells.empty()) return;
  HLineLayout line(row, {.horizontalGap = static_cast<double>(options.gap)});
  line.add(cells);
  line.layout();

  pitch = std::max(1, options.gap + static_cast<int>(cells.back()->width()));
  maxX = options.startX - WINDOW_MARGIN;
  minX = maxX - std::max(0.0, std::trunc(row->width() - maskWidth));
  row->setMask(Mask{{maxX, row->y(), static_cast<double>(maskWidth), cells.back()->height()}});
  row->addEventListener(PointerEvent::PRESS, {this, &FlipPage::onPress});
  row->addEventListener(PointerEvent::RELEASE, {this, &FlipPage::onReleaseOverRow});
}

void FlipPage::createArrows(int pageWidth) {
  previousArrow = createArrow("ArrowLeft");
  nextArrow = createArrow("ArrowRight");
  addChild(previousArrow);
  DisplayUtil::add(nextArrow, this, pageWidth, 0, Aligns::TOP_RIGHT);
  previousArrow->addEventListener(PointerEvent::CLICK, {this, &FlipPage::showPrevious});
  nextArrow->addEventListener(PointerEvent::CLICK, {this, &FlipPage::showNext});
}

void FlipPage::updateArrows() {
  previousArrow->setEnable(pageEnable() && row->x() < maxX);
  nextArrow->setEnable(pageEnable() && row->x() > minX);
}

void FlipPage::showPrevious() { step(maskWidth); }

void FlipPage::showNext() {
  if (row->x() > minX) step(-maskWidth);
}

void FlipPage::step(double delta) {
  Tween::killTweensOf(row);
  // A cell that the window's left edge cuts is first brought fully in.
  const double snapped = row->x() - std::fmod(row->x() - maxX, pitch);
  row->setX(held(snapped + delta));
  updateArrows();
}

FlipPage::Sample FlipPage::sampleOf(const PointerEvent& event) const {
  return {globalToLocal(event.stagePoint).x, service<Clock>().elapsedMs()};
}

void FlipPage::onPress(const PointerEvent& event) {
  isListMouseDown = true;
  Tween::killTweensOf(row);
  if (!pageEnable()) return;
  newer = older = sampleOf(event);
  offsetX = newer.x - row->x();
  row->addEventListener(PointerEvent::MOVE, {this, &FlipPage::onMove});
  service<Stage>().addEventListener(PointerEvent::RELEASE, {this, &FlipPage::onReleaseAnywhere});
}

void FlipPage::onMove(const PointerEvent& event) {
  const Sample now = sampleOf(event);
  row->setX(held(now.x - offsetX));
  isSweep = std::abs(now.x - older.x) >= SWEEP_DISTANCE;
  if (now.timeMs - older.timeMs > SAMPLE_MS) older = std::exchange(newer, now);
  updateArrows();
}

void FlipPage::onReleaseOverRow(const PointerEvent& event) {
  auto* cell = event.targetAs<PageCellBase>();
  if (std::exchange(isListMouseDown, false) && !isSweep && cell != nullptr) cell->onClick();
}

void FlipPage::onReleaseAnywhere(const PointerEvent& event) {
  isSweep = isListMouseDown = false;
  row->removeEventListener(PointerEvent::MOVE, {this, &FlipPage::onMove});
  service<Stage>().removeListenersOf(this);

  const Sample now = sampleOf(event);
  const double speed = (now.x - older.x) * 1000 / static_cast<double>(now.timeMs - older.timeMs);
  if (std::abs(speed) > FLING_SPEED) Tween::to(row, FLING_SECONDS, {.x = held(row->x() + FLING_REACH_SECONDS * speed)});
}

}  // namespace velmora
