/*
 * Carries one target and its riders from cell to cell and works out where the target may come to
 * rest. A pointer position becomes a cell, target and riders shift by the same step, and the
 * placement test then decides the target's tint. That test projects hanging things onto a wall and
 * things that go on tables onto the top beneath them, and takes the rest where they stand. The
 * wall branch moves and turns the item it tests, while the table branch only returns a spot, so
 * the final position has to come from placeMapItem().
 */
#include "houseview/input/MapItemMover.h"

#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"

namespace velmora {
namespace {

/// The lowest that a wall item hangs, in iso units.
constexpr double WALLITEM_MIN_Z = 50;

double heightOf(const MapItemBase& thing) { return thing.zSize() * CELL_SIZE; }

/// Things whose heights just touch are not clear of each other.
bool isClearOf(const MapItemBase& item, const MapItemBase& other) {
  // Of two things 50 high, one at z 0 and the other at z 50 are not clear, but at z 51 the upper
  // one would be.
  const double z = item.mapPosition().z;
  const double otherZ = other.mapPosition().z;
  return otherZ > z + heightOf(item) || otherZ + heightOf(other) < z;
}

bool mayStandWith(const Item& item, const MapItemBase& other) {
  // For a passable item only walls are in the way, and heights do not matter. For other items one
  // of the three reasons below is enough.
  if (item.canPass()) return dynamic_cast<const Wall*>(&other) == nullptr;
  return other.canPass() || (other.canPutOn() && item.canBePutOn()) || isClearOf(item, other);
}

bool isTargetCollisted(const Item& item, const std::vector<MapItemBase*>& others) {
  return !std::ranges::all_of(others, [&](const MapItemBase* other) { return mayStandWith(item, *other); });
}

bool standsOnFloorAgainstWall(const Item& item) {
  return ItemTypeChecker::isDoor(item.itemData()) || ItemTypeChecker::isStove(item.itemData());
}

/// All the points that show at one place on the screen differ by the same amount on each axis.
IsoPoint towardViewer(IsoPoint point, double distance) {
  return {point.x + distance, point.y + distance, point.z + distance};
}

bool liesAlong(const Item& item, const Wall& wall) {
  const bool alongX = wall.axis() == Line::Axis::X;
  const double start =
      (alongX ? item.mapPosition().x - wall.mapPosition().x : item.mapPosition().y - wall.mapPosition().y) / CELL_SIZE;
  // Counted in cells from the wall's start: on a wall 6 long, an item 2 wide fits at 4 but not at
  // 5.
  return start >= 0 && start + (alongX ? item.footprint().xSize : item.footprint().ySize) <= wall.length();
}

/// On the top face where that shows under the item; failing that, straight above a point under the table.
IsoPoint spotOn(const Item& table, IsoPoint position) {
  const Rect area{table.mapPosition().x, table.mapPosition().y, table.footprint().xSize * CELL_SIZE,
                  table.footprint().ySize * CELL_SIZE};
  // With a top 50 high, the floor point (x, y, 0) becomes (x + 50, y + 50, 50). An item already at
  // the height of the top is shifted by nothing, so testing it again keeps its place.
  const IsoPoint onTop = MapItemMover::getItemPositionOnTable(position, heightOf(table));
  if (area.contains({onTop.x, onTop.y})) return onTop;
  if (position.z == 0 && area.contains({position.x, position.y})) position.z = heightOf(table);
  return position;
}

void shift(Item& item, IsoPoint from, IsoPoint to) {
  const IsoPoint position = item.mapPosition();
  item.setPosition({position.x + to.x - from.x, position.y + to.y - from.y, position.z + to.z - from.z});
  item.validatePosition();
}

}  // namespace

void MapItemMover::setTarget(Item* item, Riders itsRiders) {
  target = share(item);
  _riders = std::move(itsRiders);
  raiseToTop();
}

void MapItemMover::removeTarget() {
  if (target) target->setColorTransform({});
  target = nullptr;
  _riders.clear();
}

Item* MapItemMover::getTarget() const { return target.get(); }

void MapItemMover::raiseToTop() {
  map.addToTopLayout(target.get());
  // Sorts a copy, and adds the riders after their carrier in order of rising depth.
  Riders backFirst = _riders;
  std::ranges::sort(backFirst, {}, [](const auto& rider) { return rider->depth(); });
  for (const auto& rider : backFirst) map.addToTopLayout(rider.get());
}

bool MapItemMover::getCanPlaced(Item& item) const {
  // Hanging comes first, so an item that can both hang and stand on a table is tested against
  // walls.
  if (item.canPutOnWall()) return canHang(item);
  if (item.canBePutOn()) {
    const auto spot = placeTableItem(item);
    // The room test needs the projected spot, since going up to a table top also changes x and y.
    return spot && isInsideRooms(*spot, item.footprint());
  }
  return isInsideRooms(item.mapPosition(), item.footprint()) &&
         !isTargetCollisted(
             item, CollisionTest::calculateCollisions(map, item, item.mapPosition(), item.footprint(), _riders));
}

std::optional<IsoPoint> MapItemMover::placeMapItem() const {
  if (!target || !getCanPlaced(*target)) return std::nullopt;
  // Relies on the test just made: it has already moved a hanging target onto its wall, so its own
  // position is the answer. A table item was left on the floor, and its spot is worked out again.
  return target->canBePutOn() && !target->canPutOnWall() ? placeTableItem(*target) : target->mapPosition();
}

void MapItemMover::moveToMousePosition(Point mapPoint) {
  if (!target) return;
  const CellPoint cell = ScreenUtil::worldToTile(map.localToIso(mapPoint));
  raiseToTop();
  // While the pointer stays within one cell, the shift and the placement test are skipped.
  if (std::exchange(previousCell, cell) != cell) moveToPosition(ScreenUtil::tileToWorld(cell));
}

void MapItemMover::moveToPosition(IsoPoint position) {
  if (!target) return;
  shiftTo(position);
  target->setColorTransform(getCanPlaced(*target) ? ColorTransform() : REFUSED_TINT);
}

void MapItemMover::moveToUndoPoint() {
  if (!target || !target->undoPoint()) return;
  const auto [position, direction] = *target->undoPoint();
  // The direction goes back before the position, because the placement test reads the footprint of
  // the way the item faces.
  target->changeDirection(direction);
  if (!target->canPutOnWall()) return moveToPosition(position);
  // The placement test would carry it off to any nearer wall that covers its place.
  shiftTo(position);
  target->setColorTransform({});
}

void MapItemMover::shiftTo(IsoPoint position) {
  // Taken before anything moves, so that the riders keep their offset: when the target goes from x
  // 100 to 150, a rider at 120 goes to 170.
  const IsoPoint from = target->mapPosition();
  for (const auto& rider : _riders) shift(*rider, from, position);
  shift(*target, from, position);
}

void MapItemMover::faceAwayFrom(const Wall& wall, Item& item) {
  item.changeDirection(wall.axis() == Line::Axis::X ? Direction::SOUTH : Direction::EAST);
}

IsoPoint MapItemMover::getItemPositionOnWall(IsoPoint point, const Wall& wall) {
  const IsoPoint start = wall.mapPosition();
  // Lands one cell in front of the wall's line. For a wall along X at y 0, a floor point two cells
  // behind it moves three cells on each axis, and so comes to hang three cells up.
  return towardViewer(point, CELL_SIZE + (wall.axis() == Line::Axis::X ? start.y - point.y : start.x - point.x));
}

IsoPoint MapItemMover::getItemPositionOnTable(IsoPoint point, double z) { return towardViewer(point, z - point.z); }

Wall* MapItemMover::wallBehind(IsoPoint position) const {
  // A door's origin is on the very foot of the wall, where the floor's pixels begin.
  constexpr double INSIDE_THE_FACE = 2;
  return map.getMouseWall(map.isoToScreen({position.x, position.y, position.z + INSIDE_THE_FACE}));
}

// A thing that already hangs flat on a wall keeps to it, though a nearer wall may show in front of it on the screen.
const Wall* MapItemMover::wallAgainst(const Item& item) const {
  const IsoPoint at = item.mapPosition();
  const Direction facing = item.itemData().o;
  for (const auto& wall : map.roomManager().wallList()) {
    if (!wall->isPositive()) continue;
    const IsoPoint start = wall->mapPosition();
    const double length = wall->length() * CELL_SIZE;
    // The exact comparison works because getItemPositionOnWall() puts things at just this
    // distance. In a corner, a place can match both walls, and the facing decides. The far end is
    // excluded, so a thing at a joint belongs to the wall that starts there.
    if (wall->axis() == Line::Axis::X && facing == Direction::SOUTH && at.y == start.y + CELL_SIZE && at.x >= start.x &&
        at.x < start.x + length)
      return wall.get();
    if (wall->axis() == Line::Axis::Y && facing == Direction::EAST && at.x == start.x + CELL_SIZE && at.y >= start.y &&
        at.y < start.y + length)
      return wall.get();
  }
  return nullptr;
}

// Changes the item even when the answer is false: once a wall is found, the item is turned and
// moved onto it before the limits are checked. Without a wall it stays as it was.
bool MapItemMover::canHang(Item& item) const {
  const Wall* wall = wallAgainst(item);
  if (wall == nullptr) wall = wallBehind(item.mapPosition());
  if (wall == nullptr) return false;
  // Must come before the checks below, which use the footprint as turned to this wall.
  faceAwayFrom(*wall, item);
  IsoPoint spot = getItemPositionOnWall(item.mapPosition(), *wall);
  // The projection gives some height on the wall, but doors and stoves are brought down to the
  // floor and so are exempt from the height limits below.
  if (standsOnFloorAgainstWall(item)) spot.z = 0;
  item.setPosition(spot);
  item.validatePosition();

  if (!standsOnFloorAgainstWall(item) && (spot.z < WALLITEM_MIN_Z || spot.z + heightOf(item) > Wall::WALL_HEIGHT))
    return false;
  return liesAlong(item, *wall) &&
         std::ranges::all_of(CollisionTest::calculateCollisions(map, item, spot, item.footprint(), _riders),
                             [&](const MapItemBase* other) { return isClearOf(item, *other); });
}

std::optional<IsoPoint> MapItemMover::placeTableItem(const Item& item) const {
  const Item* under = map.getItemUnderTarget(item);
  const Item* table = under != nullptr && under->canPutOn() ? under : nullptr;
  // With no table beneath, the item is tested where it is, and the collisions alone decide.
  const IsoPoint spot = table != nullptr ? spotOn(*table, item.mapPosition()) : item.mapPosition();
  const auto others = CollisionTest::calculateCollisions(map, item, spot, item.footprint());
  return isTargetCollisted(item, others) ? std::nullopt : std::optional(spot);
}

bool MapItemMover::isInsideRooms(IsoPoint corner, Footprint footprint) const {
  return std::ranges::all_of(cellsOf(ScreenUtil::worldToTile(corner), footprint),
                             [&](CellPoint cell) { return map.houseModel().isPointInRoom(cell); });
}

}  // namespace velmora
