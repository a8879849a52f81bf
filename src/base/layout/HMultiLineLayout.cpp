/*
 * Breaks the elements into rows, lays out each row, then stacks the rows in a temporary column.
 */
#include "base/layout/HMultiLineLayout.h"

namespace velmora {

void HMultiLineLayout::setLineAlign(Aligns align) {
  const double fraction = verticalShare(align);
  change(_lineAlign, fraction == 0 ? Aligns::TOP : fraction == 1 ? Aligns::BOTTOM : Aligns::CENTER);
}

void HMultiLineLayout::layoutElements() {
  wrapIntoLines();
  // A row's layout settles the height the column stacks by, and only a laid-out row takes its
  // elements along when moved.
  for (const auto& line : _lines) line->layout();
  VLineLayout column(_container.get(), box);
  column.add(_lines);
  column.layout();
}

void HMultiLineLayout::wrapIntoLines() {
  _lines.clear();
  double runningWidth = 0;
  for (const auto& element : _elements) {
    runningWidth += element->width() + (runningWidth != 0 ? box.horizontalGap : 0);
    // At width 100 and gap 5, elements of 40 run to 40, 85 and 130, so the third starts a new row.
    if (_lines.empty() || runningWidth > box.width) {
      startLine();
      runningWidth = element->width();
    }
    _lines.back()->add(element);
  }
}

void HMultiLineLayout::startLine() {
  _lines.push_back(make<HLineLayout>(
      _container.get(), LayoutOptions{.height = _lineHeight, .align = _lineAlign, .horizontalGap = box.horizontalGap}));
}

}  // namespace velmora
