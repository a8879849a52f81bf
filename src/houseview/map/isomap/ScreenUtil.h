// Between the cells of the house and the iso units of the scene.
#pragma once

#include "config/SizeConfig.h"
#include "platform/core/Text.h"
#include "platform/iso/IsoGeometry.h"
#include "platform/wire/Line.h"

namespace velmora {

inline constexpr double CELL_SIZE = SizeConfig().cellSize;

namespace ScreenUtil {

/// The cell that holds the point, cutting toward zero.
inline CellPoint worldToTile(IsoPoint point) {
  return {truncateToInt(point.x / CELL_SIZE), truncateToInt(point.y / CELL_SIZE)};
}

/// The cell's rear corner, on the floor.
constexpr IsoPoint tileToWorld(CellPoint cell) { return {cell.x * CELL_SIZE, cell.y * CELL_SIZE, 0}; }

}  // namespace ScreenUtil
}  // namespace velmora
