#include "house/rooms/WallComputation.h"

#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"

namespace velmora::WallComputation {
namespace {

int along(const Line& line, CellPoint point) { return line.axis() == Line::Axis::X ? point.x : point.y; }

int startOf(const Line& line) { return along(line, line.start); }

int endOf(const Line& line) { return along(line, line.end); }

CellPoint pointOn(const Line& line, int coordinate) {
  return line.axis() == Line::Axis::X ? CellPoint{coordinate, line.start.y} : CellPoint{line.start.x, coordinate};
}

/// The id of the open room on the viewer's side of the line; empty when there is none.
std::string roomBeyond(const HouseModelBase& house, const Line& line, int coordinate) {
  CellPoint cell = pointOn(line, coordinate);
  ++(line.axis() == Line::Axis::X ? cell.y : cell.x);
  const RoomData* room = house.openRoomAt(cell);
  return room != nullptr ? room->id() : "";
}

/// The room's own door, or else that of an open neighbour.
std::optional<Line> doorOf(const HouseModelBase& house, const RoomVO& room, Direction side) {
  if (room.door(side)) return room.door(side);
  std::optional<Line> door;
  for (const auto& other : house.roomsArray()) {
    const auto found = std::ranges::find_if(ROOM_SIDES, [&](Direction otherSide) {
      return other->vo.door(otherSide) && other->vo.door(otherSide)->isOverlay(room.edge(side));
    });
    if (other->status == RoomStatus::ENABLE && found != ROOM_SIDES.end()) door = other->vo.door(*found);
  }
  return door;
}

Walls walk(const HouseModelBase& house, const Line& edge, int low, int high, const std::optional<Line>& door) {
  Walls laid;
  int start = low;
  std::string owner = roomBeyond(house, edge, low);
  for (int at = low; at <= high; ++at) {
    std::string beyond = roomBeyond(house, edge, at);
    const bool atDoor = door && at == startOf(*door);
    if (!atDoor && beyond == owner && at != high) continue;
    if (at > start) laid.push_back(WallFactory::createWall({pointOn(edge, start), pointOn(edge, at)}, owner));
    if (atDoor) at = std::max(at, endOf(*door));
    start = at;
    owner = std::move(beyond);
  }
  return laid;
}

bool liesWithin(const Line& inner, const Line& outer) {
  return outer.isOverlay(inner) && startOf(outer) <= startOf(inner) && endOf(inner) <= endOf(outer);
}

}  // namespace

Change layEdge(const HouseModelBase& house, const RoomVO& room, Direction side, Walls& walls) {
  const Line edge = room.edge(side);
  const auto overlaps = [&](const auto& wall) { return wall->line().isOverlay(edge); };
  Change change;
  std::ranges::copy_if(walls, std::back_inserter(change.taken), overlaps);
  std::erase_if(walls, overlaps);

  if (change.taken.empty()) {
    // No open room lies behind this edge, so its door stays shut.
    change.laid.push_back(WallFactory::createWall(edge, roomBeyond(house, edge, startOf(edge))));
  } else {
    int low = startOf(edge);
    int high = endOf(edge);
    for (const auto& wall : change.taken) {
      low = std::min(low, startOf(wall->line()));
      high = std::max(high, endOf(wall->line()));
    }
    change.laid = walk(house, edge, low, high, doorOf(house, room, side));
  }
  walls.insert(walls.end(), change.laid.begin(), change.laid.end());
  return change;
}

Walls keepPapers(const Walls& taken, const Walls& laid) {
  const auto ofRoom = [](const Wall& wall, const Wall& other) {
    return wall.itemData().roomId == other.itemData().roomId;
  };
  // A paper bought for a wall stays on what is laid within it; a longer wall was never papered as a whole.
  std::vector<const Wall*> carried;
  for (const auto& wall : laid) {
    const auto old = std::ranges::find_if(taken, [&](const auto& papered) {
      return ofRoom(*papered, *wall) && !isPlain(papered->itemData().gid()) &&
             liesWithin(wall->line(), papered->line());
    });
    if (old == taken.end()) continue;
    wall->itemData().setGid((*old)->itemData().gid());
    carried.push_back(old->get());
  }
  // A paper that stays on nothing laid takes a plain wall of its room, along its own line first; the first is as good
  // as any when its line is lost.
  Walls stored;
  for (const auto& old : taken) {
    if (isPlain(old->itemData().gid()) || std::ranges::count(carried, old.get()) > 0) continue;
    const auto plainOfItsRoom = [&](const Ref<Wall>& wall) {
      return ofRoom(*wall, *old) && wall->itemData().gid() == WallFactory::DEFAULT_WALL;
    };
    auto chosen = std::ranges::find_if(laid, [&](const Ref<Wall>& wall) {
      return plainOfItsRoom(wall) && (old->line().isOverlay(wall->line()) || old->length() == 0);
    });
    if (chosen == laid.end()) chosen = std::ranges::find_if(laid, plainOfItsRoom);
    if (chosen == laid.end()) {
      stored.push_back(old);
    } else {
      (*chosen)->itemData().setGid(old->itemData().gid());
    }
  }
  return stored;
}

bool isPlain(const std::string& gid) { return gid == WallFactory::DEFAULT_WALL || gid == WallFactory::BRICK_WALL; }

Walls replay(const HouseModelBase& house) {
  auto rooms = house.roomsArray();
  std::erase_if(rooms, [](const auto& room) { return room->status != RoomStatus::ENABLE; });
  std::ranges::stable_sort(rooms, {}, [](const auto& room) { return room->buildIndex; });
  Walls walls;
  for (const auto& room : rooms) {
    for (const Direction side : ROOM_SIDES) layEdge(house, room->vo, side, walls);
  }
  return walls;
}

}  // namespace velmora::WallComputation
