/*
 * Finds what shares cells with an item by asking the map's grid cell by cell, not by comparing
 * shapes. On top of that, getMoveTogetherItems keeps only what stands higher than the carrier.
 */
#include "houseview/input/CollisionTest.h"

#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/map/isomap/ScreenUtil.h"

namespace velmora::CollisionTest {

std::vector<MapItemBase*> calculateCollisions(const Map& map, const Item& item, IsoPoint corner, Footprint footprint,
                                              std::span<const Ref<Item>> leftOut) {
  std::vector<MapItemBase*> found;
  for (const CellPoint cell : cellsOf(ScreenUtil::worldToTile(corner), footprint)) {
    for (MapItemBase* other : map.getMapItemsAtGrid(cell)) {
      // A thing that covers several of the cells turns up in each, so it is checked against those
      // already found.
      if (other == &item || std::ranges::count(found, other) > 0) continue;
      if (std::ranges::none_of(leftOut, [&](const Ref<Item>& rider) { return rider == other; })) found.push_back(other);
    }
  }
  return found;
}

Riders getMoveTogetherItems(const Map& map, const Item& carrier) {
  Riders riders;
  if (carrier.canPass() || carrier.canPutOnWall()) return riders;
  // Looks at the carrier's present position, so riders must be gathered before it is moved.
  for (MapItemBase* other : calculateCollisions(map, carrier, carrier.mapPosition(), carrier.footprint())) {
    auto* item = dynamic_cast<Item*>(other);
    // Strictly higher: with the carrier at height 0, a thing at 0 stays behind and one at 1 goes
    // along.
    if (item != nullptr && !item->canPutOnWall() && !item->canPass() &&
        item->mapPosition().z > carrier.mapPosition().z) {
      riders.emplace_back(share(item));
    }
  }
  return riders;
}

}  // namespace velmora::CollisionTest
