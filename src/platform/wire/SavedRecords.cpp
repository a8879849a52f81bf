/*
 * Turns a wall segment's text into a bounded line and back, and tells for `readable` whether a
 * JSON value reads as a number.
 */
#include "platform/wire/SavedRecords.h"

#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace velmora::saved {

std::optional<WallSegment> readWall(std::string_view text) {
  const auto parts = split(text, "|");
  constexpr std::size_t ENDS = 4;
  if (parts.size() < ENDS) return std::nullopt;
  std::array<int, ENDS> cells{};
  for (std::size_t index = 0; index < ENDS; ++index) {
    // A part that cannot be read as a number becomes -1, so the range check below refuses it along
    // with negative cells.
    cells[index] = json::toInt(Json(parts[index]), -1);
    if (cells[index] < 0 || cells[index] > WallSegment::FARTHEST_CELL) return std::nullopt;
  }
  const auto [x1, y1, x2, y2] = cells;
  // Strictly smaller starts refuse slanted, reversed and zero-length walls: "3|5|7|5|1" passes,
  // "7|5|3|5|1" does not.
  const bool straight = (x1 == x2 && y1 < y2) || (y1 == y2 && x1 < x2);
  if (!straight) return std::nullopt;
  return WallSegment{.line = {{x1, y1}, {x2, y2}}, .positive = parts.size() > ENDS && parts[ENDS] == "1"};
}

std::string writeWall(const WallSegment& segment) {
  const auto& [start, end] = segment.line;
  return fmt::format("{}|{}|{}|{}|{:d}", start.x, start.y, end.x, end.y, segment.positive);
}

namespace detail {

bool isNumber(const Json& value) {
  return !std::isnan(json::toNumber(value, std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace detail
}  // namespace velmora::saved
