// Directions and axis-parallel segments on the grid of cells: the edges, doors and walls of rooms.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace velmora {

/// Which way an item faces, and which edge of a room is meant.
enum class Direction { EAST = 0, SOUTH = 1, WEST = 2, NORTH = 3 };

struct CellPoint {
  int x = 0;
  int y = 0;

  bool operator==(const CellPoint&) const = default;
};

/// Runs from the smaller to the larger coordinate.
struct Line {
  enum class Axis { X, Y };

  CellPoint start;
  CellPoint end;

  /// The axis along which the segment runs.
  Axis axis() const { return start.x == end.x ? Axis::Y : Axis::X; }
  int length() const { return std::abs(axis() == Axis::Y ? end.y - start.y : end.x - start.x); }

  /// True when both lie on one line and share a stretch of it; touching at an end is not enough.
  bool isOverlay(const Line& other) const {
    if (axis() != other.axis()) return false;
    if (axis() == Axis::Y) {
      return start.x == other.start.x && std::max(start.y, other.start.y) < std::min(end.y, other.end.y);
    }
    return start.y == other.start.y && std::max(start.x, other.start.x) < std::min(end.x, other.end.x);
  }

  bool operator==(const Line&) const = default;
};

}  // namespace velmora
