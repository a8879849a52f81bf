/*
 * Turns a placed item to its next direction about its origin, together with whatever rides on it.
 * The new footprint is tested first, and a refusal leaves the item and its riders untouched.
 * Otherwise all of them are turned and filed in the map again before one render.
 */
#include "houseview/input/RotateItemProxy.h"

#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/Map.h"
#include "houseview/map/isomap/ScreenUtil.h"

namespace velmora::RotateItemProxy {
namespace {

bool standsOn(const MapItemBase& top, const MapItemBase& carrier) {
  // The height tells a thing on top of a carrier from one on the floor.
  return top.canBePutOn() && carrier.canPutOn() && top.mapPosition().z > 0;
}

bool mayTurnOnto(const Item& item, const MapItemBase& other) {
  // A passable item may not turn onto another passable one, though the placement test lets the two
  // overlap.
  if (item.canPass()) return !other.canPass() && dynamic_cast<const Wall*>(&other) == nullptr;
  return other.canPass() || standsOn(item, other) || standsOn(other, item);
}

bool testCanRotate(const Map& map, const Item& item) {
  const Footprint turned = item.itemData().footprintFacing(nextDirection(item.itemData().o));
  return std::ranges::all_of(CollisionTest::testByBonudNotEqualItem(map, item, item.mapPosition(), turned),
                             [&](const MapItemBase* other) { return mayTurnOnto(item, *other); });
}

/// Where the rider stands once its carrier has turned.
IsoPoint turnedPosition(const Item& carrier, const Item& rider) {
  const IsoPoint origin = carrier.mapPosition();
  const double dx = rider.mapPosition().x - origin.x;
  const double dy = rider.mapPosition().y - origin.y;
  const bool facesAlongY = carrier.itemData().o == Direction::SOUTH || carrier.itemData().o == Direction::NORTH;
  // In cells, for a carrier 2 by 3 facing along X with a 1 by 1 rider at (1, 0): across is 3 - 1 -
  // 0 = 2, so the rider moves to (2, 1), inside the turned 3 by 2.
  const double across = facesAlongY ? dy : (carrier.footprint().ySize - rider.footprint().ySize) * CELL_SIZE - dy;
  return {origin.x + across, origin.y + dx, rider.mapPosition().z};
}

void turn(Map& map, Item& item) {
  item.changeDirection(nextDirection(item.itemData().o));
  item.validatePosition();
  map.addMapItem(&item);
}

}  // namespace

bool rotate(Map& map, Item& item, const Riders& riders) {
  if (!testCanRotate(map, item)) return false;
  // Riders go first, since turnedPosition() needs the direction and footprint that the carrier had
  // before its turn, and the rider's own old footprint too.
  for (const auto& rider : riders) {
    rider->setPosition(turnedPosition(item, *rider));
    turn(map, *rider);
  }
  turn(map, item);
  map.render();
  return true;
}

}  // namespace velmora::RotateItemProxy
