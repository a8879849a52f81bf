// One row or one column. Aligned to the far end of its line, a group runs backwards: its first element is the
// rightmost of a row, or the lowest of a column.
#pragma once

#include "base/layout/LayoutGroupBase.h"

namespace velmora {

enum class Axis { X, Y };

/// The placement rule of one axis for one layout pass.
struct LayoutAlgorithm {
  enum class Rule {
    FORWARD,   ///< From `start`, each element after the previous one.
    BACKWARD,  ///< From `start`, each element before the previous one.
    ACROSS,    ///< Each element on its own, with the point at `share` of its size on `start`.
  };

  Rule rule;
  Axis axis;
  double start;
  double gap = 0;
  double share = 0;

  /// `previous` is null for the first element, and already placed otherwise.
  double calculate(const ILayoutElement& element, const ILayoutElement* previous) const;
};

class LineLayoutBase : public LayoutGroupBase {
 protected:
  LineLayoutBase(Axis direction, Sprite* container, LayoutOptions options)
      : LayoutGroupBase(container, options), direction(direction) {}

  void layoutElements() override;

  /// Computes the sides that are 0 or less.
  void fixSize();
  LayoutAlgorithm getXAlgorithm() const { return algorithmFor(Axis::X); }
  LayoutAlgorithm getYAlgorithm() const { return algorithmFor(Axis::Y); }

 private:
  /// Along the line, the elements and their gaps; across it, the largest element.
  double contentSize(Axis axis) const;
  LayoutAlgorithm algorithmFor(Axis axis) const;

  Axis direction;
};

class HLineLayout : public LineLayoutBase {
 public:
  explicit HLineLayout(Sprite* container, LayoutOptions options = {}) : LineLayoutBase(Axis::X, container, options) {}
};

class VLineLayout : public LineLayoutBase {
 public:
  explicit VLineLayout(Sprite* container, LayoutOptions options = {}) : LineLayoutBase(Axis::Y, container, options) {}
};

}  // namespace velmora
