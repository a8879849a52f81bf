#pragma once

namespace velmora {

/// The nine points of a box by which things are placed.
enum class Aligns { TOP_LEFT, TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, BOTTOM_LEFT, LEFT, CENTER };

/// How far across a box the point lies: 0 at the left edge, 0.5 in the middle, 1 at the right edge.
constexpr double horizontalShare(Aligns align) {
  using enum Aligns;
  if (align == TOP_LEFT || align == LEFT || align == BOTTOM_LEFT) return 0;
  if (align == TOP_RIGHT || align == RIGHT || align == BOTTOM_RIGHT) return 1;
  return 0.5;
}

/// How far down a box the point lies: 0 at the top edge, 0.5 in the middle, 1 at the bottom edge.
constexpr double verticalShare(Aligns align) {
  using enum Aligns;
  if (align == TOP_LEFT || align == TOP || align == TOP_RIGHT) return 0;
  if (align == BOTTOM_LEFT || align == BOTTOM || align == BOTTOM_RIGHT) return 1;
  return 0.5;
}

}  // namespace velmora
