// Isometric space: x runs down to the right, y down to the left, z up.
#pragma once

#include <span>
#include <vector>

#include "platform/display/Geometry.h"

namespace velmora {

struct IsoPoint {
  double x = 0;
  double y = 0;
  double z = 0;

  bool operator==(const IsoPoint&) const = default;
};

constexpr Point project(IsoPoint point) { return {point.x - point.y, (point.x + point.y) / 2 - point.z}; }

/// The point at height `z` that projects to `point`.
constexpr IsoPoint unproject(Point point, double z = 0) {
  return {z + point.y + point.x / 2, z + point.y - point.x / 2, z};
}

struct IsoBox {
  IsoPoint min;
  IsoPoint max;
};

/// Where one box stands from the viewer, compared with another.
enum class DepthOrder { BEHIND, UNRELATED, IN_FRONT };

/// UNRELATED when the two are well apart on the screen.
DepthOrder compareDepth(const IsoBox& box, const IsoBox& other);

/// The indices of the boxes in drawing order. Boxes that nothing orders keep theirs, and cycles are cut.
std::vector<int> depthSort(std::span<const IsoBox> boxes);

}  // namespace velmora
