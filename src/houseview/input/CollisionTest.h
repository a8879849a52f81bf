// Which things are filed under a footprint of the map.
#pragma once

#include <span>
#include <vector>

#include "houseview/item/ItemData.h"
#include "platform/iso/IsoGeometry.h"

namespace velmora {

class Item;
class Map;
class MapItemBase;

/// The things that stand on an item, and move, turn, are stored and are sold with it.
using Riders = std::vector<Ref<Item>>;

namespace CollisionTest {

/// Each once, without the item itself and those left out.
std::vector<MapItemBase*> calculateCollisions(const Map& map, const Item& item, IsoPoint corner, Footprint footprint,
                                              std::span<const Ref<Item>> leftOut = {});

/// The same with nothing else left out.
inline std::vector<MapItemBase*> testByBonudNotEqualItem(const Map& map, const Item& item, IsoPoint corner,
                                                         Footprint footprint) {
  return calculateCollisions(map, item, corner, footprint);
}

Riders getMoveTogetherItems(const Map& map, const Item& carrier);

}  // namespace CollisionTest
}  // namespace velmora
