/*
 * Keeps one height-ordered list of things per cell, stored row by row, plus a record of the area
 * each thing was filed under. Adding clips the footprint to the grid and writes both; removal
 * works from the record alone. A thing that moves or changes height keeps its old place in the
 * lists until it is filed again.
 */
#include "houseview/map/isomap/MapItemPicker.h"

#include "houseview/item/MapItemBase.h"

namespace velmora {
namespace {

double heightOf(const MapItemBase* thing) { return std::trunc(thing->mapPosition().z); }

}  // namespace

void MapItemPicker::setMapSize(int width, int height) {
  grid = {0, 0, width, height};
  cells.assign(static_cast<std::size_t>(width) * height, {});
  filedAt.clear();
}

void MapItemPicker::updatePosition(MapItemBase* thing) {
  removeMapItem(thing);
  addMapItem(thing);
}

void MapItemPicker::addMapItem(MapItemBase* thing) {
  const PixelRect area =
      grid.intersection({thing->tilePos().x, thing->tilePos().y, thing->footprint().xSize, thing->footprint().ySize});
  filedAt[thing] = area;
  for (int y = area.y; y < area.bottom(); ++y) {
    for (int x = area.x; x < area.right(); ++x) {
      auto& list = listAt(x, y);
      // Heights are compared without their fractions, so 1.2 and 1.9 tie, and a newcomer goes
      // after its equals.
      list.insert(std::ranges::find_if(list, [&](const auto* other) { return heightOf(other) > heightOf(thing); }),
                  thing);
    }
  }
}

void MapItemPicker::removeMapItem(MapItemBase* thing) {
  // Taking the record out makes a second removal, or one of an unfiled thing, do nothing.
  const auto filed = filedAt.extract(thing);
  if (filed.empty()) return;
  const PixelRect& area = filed.mapped();
  for (int y = area.y; y < area.bottom(); ++y) {
    for (int x = area.x; x < area.right(); ++x) std::erase(listAt(x, y), thing);
  }
}

// The span looks into the cell's own list, so don't hold it while adding, removing or resizing.
std::span<MapItemBase* const> MapItemPicker::getMapItemsAt(CellPoint cell) const {
  if (cell.x < 0 || cell.y < 0 || cell.x >= grid.width || cell.y >= grid.height) return {};
  return cells[cell.y * grid.width + cell.x];
}

MapItemBase* MapItemPicker::getMapItemAt(CellPoint cell) const {
  const auto things = getMapItemsAt(cell);
  return things.empty() ? nullptr : things.front();
}

std::vector<CellPoint> cellsOf(CellPoint corner, Footprint footprint) {
  std::vector<CellPoint> cells;
  for (int x = 0; x < footprint.xSize; ++x) {
    for (int y = 0; y < footprint.ySize; ++y) cells.push_back({corner.x + x, corner.y + y});
  }
  return cells;
}

}  // namespace velmora
