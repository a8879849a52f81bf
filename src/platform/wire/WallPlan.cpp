/*
 * Derives a house's walls from the rectangles and doors of its rooms, keeping no state between
 * calls. `replay` takes the open rooms in building order and lays their edges one by one. For each
 * edge, `layEdge` finds the standing walls that overlap it, and `walk` cuts the stretch they span
 * into new ones. Order matters, since an edge is laid against the walls left by those before it.
 */
#include "platform/wire/WallPlan.h"

#include <algorithm>

namespace velmora::walls {
namespace {

int along(const Line& line, CellPoint point) { return line.axis() == Line::Axis::X ? point.x : point.y; }

int startOf(const Line& line) { return along(line, line.start); }

int endOf(const Line& line) { return along(line, line.end); }

CellPoint pointOn(const Line& line, int coordinate) {
  return line.axis() == Line::Axis::X ? CellPoint{coordinate, line.start.y} : CellPoint{line.start.x, coordinate};
}

/// The id of the open room on the viewer's side of the line; empty when there is none. A cell belongs to the first
/// room of the plan that holds it.
std::string roomBeyond(const Plan& plan, const Line& line, int coordinate) {
  CellPoint cell = pointOn(line, coordinate);
  ++(line.axis() == Line::Axis::X ? cell.y : cell.x);
  const auto found = std::ranges::find_if(plan, [&](const PlannedRoom& room) { return room.shape->holds(cell); });
  // A closed room that holds the cell first gives an empty id, even when an open room later in the
  // plan holds it too.
  return found != plan.end() && found->open ? found->shape->id : "";
}

/// The room's own door, or else that of an open neighbour.
std::optional<Line> doorOf(const Plan& plan, const RoomShape& room, Direction side) {
  if (room.door(side)) return room.door(side);
  std::optional<Line> door;
  for (const PlannedRoom& other : plan) {
    const auto found = std::ranges::find_if(ROOM_SIDES, [&](Direction otherSide) {
      return other.shape->door(otherSide) && other.shape->door(otherSide)->isOverlay(room.edge(side));
    });
    if (other.open && found != ROOM_SIDES.end()) door = other.shape->door(*found);
  }
  return door;
}

// Lays a wall whenever the room beyond changes, a door begins or `high` is reached. With one room
// beyond, `low` 0, `high` 10 and a door from 4 to 6, the walls are 0 to 4 and 6 to 10.
std::vector<LaidWall> walk(const Plan& plan, const Line& edge, int low, int high, const std::optional<Line>& door) {
  std::vector<LaidWall> laid;
  int start = low;
  std::string owner = roomBeyond(plan, edge, low);
  for (int at = low; at <= high; ++at) {
    std::string beyond = roomBeyond(plan, edge, at);
    const bool atDoor = door && at == startOf(*door);
    if (!atDoor && beyond == owner && at != high) continue;
    if (at > start) laid.push_back({.line = {pointOn(edge, start), pointOn(edge, at)}, .roomId = owner});
    // Skips the opening; `max` keeps the loop from stepping back, and so from never ending, if a
    // door ends before its start.
    if (atDoor) at = std::max(at, endOf(*door));
    start = at;
    owner = std::move(beyond);
  }
  return laid;
}

}  // namespace

// Runs from the smaller coordinate to the larger: a room at (2, 3) of 4 by 5 cells has its east
// edge from (6, 3) to (6, 8).
Line RoomShape::edge(Direction side) const {
  const int right = x + xSize;
  const int bottom = y + ySize;
  return {.start = {side == Direction::EAST ? right : x, side == Direction::SOUTH ? bottom : y},
          .end = {side == Direction::WEST ? x : right, side == Direction::NORTH ? y : bottom}};
}

// Measures from the edge's smaller end, so the room's place and size must be set first.
void RoomShape::setDoor(Direction side, int offset, int width) {
  const Line wall = edge(side);
  const auto at = [&wall](int cells) { return pointOn(wall, startOf(wall) + cells); };
  doors.at(static_cast<std::size_t>(side)) = Line{.start = at(offset), .end = at(offset + width)};
}

EdgeLaying layEdge(const Plan& plan, std::size_t room, Direction side, std::span<const Line> walls) {
  const RoomShape& shape = *plan.at(room).shape;
  const Line edge = shape.edge(side);
  EdgeLaying laying;
  int low = startOf(edge);
  int high = endOf(edge);
  for (std::size_t index = 0; index < walls.size(); ++index) {
    if (!walls[index].isOverlay(edge)) continue;
    laying.taken.push_back(index);
    // A wall that gives way may reach past this edge; widening the stretch lays its remainder anew
    // instead of losing it.
    low = std::min(low, startOf(walls[index]));
    high = std::max(high, endOf(walls[index]));
  }
  if (laying.taken.empty()) {
    // No open room lies behind this edge, so its door stays shut.
    laying.laid.push_back({.line = edge, .roomId = roomBeyond(plan, edge, startOf(edge))});
  } else {
    laying.laid = walk(plan, edge, low, high, doorOf(plan, shape, side));
  }
  return laying;
}

std::vector<LaidWall> replay(const Plan& plan) {
  std::vector<std::size_t> order;
  for (std::size_t index = 0; index < plan.size(); ++index) {
    if (plan[index].open) order.push_back(index);
  }
  std::ranges::stable_sort(order, {}, [&](std::size_t index) { return plan[index].buildIndex; });
  std::vector<LaidWall> walls;
  std::vector<Line> lines;
  for (const std::size_t room : order) {
    for (const Direction side : ROOM_SIDES) {
      lines.clear();
      // Gathered again for each side, because `taken` holds places in this list and they must
      // match `walls` as it stands now.
      for (const auto& wall : walls) lines.push_back(wall.line);
      auto laying = layEdge(plan, room, side, lines);
      // The taken walls leave in their order, and the laid ones join the end, as the game's list does.
      for (auto index = laying.taken.rbegin(); index != laying.taken.rend(); ++index)
        walls.erase(walls.begin() + static_cast<std::ptrdiff_t>(*index));
      walls.insert(walls.end(), laying.laid.begin(), laying.laid.end());
    }
  }
  return walls;
}

}  // namespace velmora::walls
