// Rows that wrap at the group's width, stacked in a column that the group's alignment places.
#pragma once

#include "base/layout/LineLayout.h"

namespace velmora {

class HMultiLineLayout : public LayoutGroupBase {
 public:
  /// The width is never computed. A line height of 0 or less means that of each row's tallest element.
  HMultiLineLayout(Sprite* container, double lineHeight, LayoutOptions options)
      : LayoutGroupBase(container, options), _lineHeight(lineHeight) {}

  /// The rows of the last layout that had elements.
  const std::vector<Ref<HLineLayout>>& lines() const { return _lines; }

  /// Where the elements sit across their row; only the vertical part of the value is kept.
  Aligns lineAlign() const { return _lineAlign; }
  void setLineAlign(Aligns align);
  double lineHeight() const { return _lineHeight; }
  void setLineHeight(double height) { change(_lineHeight, height); }

 protected:
  void layoutElements() override;

 private:
  void wrapIntoLines();
  void startLine();

  double _lineHeight;
  Aligns _lineAlign = Aligns::TOP_LEFT;
  std::vector<Ref<HLineLayout>> _lines;
};

}  // namespace velmora
