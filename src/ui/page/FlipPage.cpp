/*
 * Shows a row of cells through a mask and moves it by whole windows with the arrows, or freely
 * through a SwipeScroller. The scroller owns the range and the position; this class turns arrow
 * clicks into jumps, passes taps on to cells and enables the arrows to match. The row must be
 * placed before the scroller is made, which reads its position at once.
 */
#include "ui/page/FlipPage.h"

#include <cmath>

#include "base/layout/LineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "platform/display/Stage.h"
#include "ui/button/AssetButton.h"
#include "ui/page/SwipeScroller.h"

namespace velmora {
namespace {

constexpr double ARROW_WIDTH = 40;
/// How far the window reaches beyond the strip's start on either side.
constexpr int WINDOW_MARGIN = 5;

Ref<AssetButton> createArrow(std::string_view symbol) {
  auto arrow = make<AssetButton>(symbol);
  arrow->setScale(ARROW_WIDTH / arrow->width());
  return arrow;
}

}  // namespace

FlipPage::FlipPage(const std::vector<Ref<PageCellBase>>& cells, FlipPageOptions options)
    : row(addNew<Sprite>()),
      maskWidth(options.pageWidth - 2 * (options.startX - WINDOW_MARGIN)),
      windowX(options.startX - WINDOW_MARGIN) {
  createRow(cells, options);
  createArrows(options.pageWidth);
  scroller = make<SwipeScroller>(row.get());
  scroller->tapped = {this, &FlipPage::onTap};
  // A row 1000 wide behind a window of 670 at 5 may move from 5 down to -325.
  scroller->setRange(windowX - std::trunc(row->width() - maskWidth), windowX);
  scroller->moved.add({this, &FlipPage::onMoved});
  updateArrows();
}

void FlipPage::createRow(const std::vector<Ref<PageCellBase>>& cells, const FlipPageOptions& options) {
  row->moveTo(options.startX, options.startY);
  if (cells.empty()) return;
  HLineLayout line(row.get(), {.horizontalGap = static_cast<double>(options.gap)});
  line.add(cells);
  line.layout();
  // The last cell stands for all of them, so the cells should be equally wide. At least 1 keeps
  // the fmod in step() defined.
  pitch = std::max(1, options.gap + static_cast<int>(cells.back()->width()));
  row->setMask(Mask{{windowX, row->y(), static_cast<double>(maskWidth), cells.back()->height()}});
}

void FlipPage::createArrows(int pageWidth) {
  previousArrow = createArrow("ArrowLeft");
  nextArrow = createArrow("ArrowRight");
  addChild(previousArrow.get());
  DisplayUtil::add(nextArrow.get(), this, pageWidth, 0, Aligns::TOP_RIGHT);
  previousArrow->addEventListener(PointerEvent::CLICK, {this, [this] { step(maskWidth); }});
  nextArrow->addEventListener(PointerEvent::CLICK, {this, [this] { step(-maskWidth); }});
}

void FlipPage::updateArrows() {
  previousArrow->setEnable(!scroller->isAtStart());
  nextArrow->setEnable(!scroller->isAtEnd());
}

// The arrows follow a drag, but not the fling after it.
void FlipPage::onMoved() {
  if (stage() != nullptr && stage()->isPointerDown()) updateArrows();
}

// A cell that the window's left edge cuts is first brought fully in.
void FlipPage::step(double delta) {
  // With a pitch of 110 and the window at 5, a row at -155 is first taken to -105, which puts a
  // cell's edge on the window's; then delta is added and jumpTo clamps the sum.
  if (delta > 0 || !scroller->isAtEnd()) scroller->jumpTo(row->x() - std::fmod(row->x() - windowX, pitch) + delta);
  updateArrows();
}

void FlipPage::onTap(DisplayObject* target) {
  if (auto* cell = dynamic_cast<PageCellBase*>(target)) cell->onClick();
}

}  // namespace velmora
