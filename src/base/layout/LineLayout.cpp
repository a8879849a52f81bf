/*
 * Places the elements of a row or column. A pass first settles the group's size, then derives one
 * rule for each axis, and finally walks the elements in order. Along the line, a rule builds on
 * the element placed just before, forward or backward; across it, each element is placed on its
 * own.
 */
#include "base/layout/LineLayout.h"

namespace velmora {
namespace {

double valueOf(const ILayoutElement& element, Axis axis) { return axis == Axis::X ? element.x() : element.y(); }

double sizeOf(const ILayoutElement& element, Axis axis) { return axis == Axis::X ? element.width() : element.height(); }

double gapOf(const LayoutOptions& box, Axis axis) { return axis == Axis::X ? box.horizontalGap : box.verticalGap; }

}  // namespace

double LayoutAlgorithm::calculate(const ILayoutElement& element, const ILayoutElement* previous) const {
  if (rule == Rule::ACROSS) return start - sizeOf(element, axis) * share;
  if (rule == Rule::BACKWARD)
    return (previous == nullptr ? start : valueOf(*previous, axis) - gap) - sizeOf(element, axis);
  return previous == nullptr ? start : valueOf(*previous, axis) + sizeOf(*previous, axis) + gap;
}

void LineLayoutBase::layoutElements() {
  // The rules read the group's size, so it must be settled before they are made.
  fixSize();
  const LayoutAlgorithm xRule = getXAlgorithm();
  const LayoutAlgorithm yRule = getYAlgorithm();
  const ILayoutElement* previous = nullptr;
  for (const auto& element : _elements) {
    element->setX(xRule.calculate(*element, previous));
    element->setY(yRule.calculate(*element, previous));
    previous = element.get();
  }
}

void LineLayoutBase::fixSize() {
  if (box.width <= 0) box.width = contentSize(Axis::X);
  if (box.height <= 0) box.height = contentSize(Axis::Y);
}

double LineLayoutBase::contentSize(Axis axis) const {
  // Starts one gap short because the loop adds a gap for every element: sizes 20 and 30 with gap
  // 10 give 60.
  double total = -gapOf(box, axis);
  double largest = 0;
  for (const auto& element : _elements) {
    const double size = sizeOf(*element, axis);
    total += size + gapOf(box, axis);
    largest = std::max(largest, size);
  }
  return axis == direction ? total : largest;
}

LayoutAlgorithm LineLayoutBase::algorithmFor(Axis axis) const {
  using enum LayoutAlgorithm::Rule;
  const double fraction = axis == Axis::X ? horizontalShare(box.align) : verticalShare(box.align);
  const double anchor = valueOf(*this, axis) + sizeOf(*this, axis) * fraction;
  if (axis != direction) return {.rule = ACROSS, .axis = axis, .start = anchor, .share = fraction};
  // In a width of 100, elements of 20 and 30 with gap 10 land at 80 and 40.
  if (fraction == 1) return {.rule = BACKWARD, .axis = axis, .start = anchor, .gap = gapOf(box, axis)};
  // The same elements centred fill 60, so they start at 50 - 30 = 20 and the second lands at 50.
  return {.rule = FORWARD, .axis = axis, .start = anchor - contentSize(axis) * fraction, .gap = gapOf(box, axis)};
}

}  // namespace velmora
