// The pick grid: for every cell of the house, the things that stand on it, the lowest first. The map keeps them alive.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "houseview/item/ItemData.h"
#include "platform/display/Geometry.h"

namespace velmora {

class MapItemBase;

class MapItemPicker {
 public:
  /// Empties the grid.
  void setMapSize(int width, int height);
  void removeAll() { setMapSize(grid.width, grid.height); }

  /// Files the thing under the cells where it stands now, and under no others. Cells outside the grid are skipped.
  void updatePosition(MapItemBase* thing);
  /// For a thing that is not filed yet.
  void addMapItem(MapItemBase* thing);
  void removeMapItem(MapItemBase* thing);

  std::span<MapItemBase* const> getMapItemsAt(CellPoint cell) const;
  /// The lowest, or null.
  MapItemBase* getMapItemAt(CellPoint cell) const;

 private:
  std::vector<MapItemBase*>& listAt(int x, int y) { return cells[y * grid.width + x]; }

  PixelRect grid;
  std::vector<std::vector<MapItemBase*>> cells;
  /// Where each thing was filed, which is not where it stands while it is being dragged.
  std::unordered_map<const MapItemBase*, PixelRect> filedAt;
};

/// The cells of a footprint, column by column.
std::vector<CellPoint> cellsOf(CellPoint corner, Footprint footprint);

}  // namespace velmora
