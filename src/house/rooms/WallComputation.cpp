/*
 * Wraps the line arithmetic of the wall plan in Wall objects and settles where papers go when
 * walls are replaced. Both layEdge and replay hand the house's plan to the functions in walls::
 * and turn the lines they answer into walls through wallsOf. The taken and laid lists of such a
 * change are what keepPapers works on: it writes gids straight into the laid walls and answers
 * only the taken walls whose paper found no place.
 */
#include "house/rooms/WallComputation.h"

#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"

namespace velmora::WallComputation {
namespace {

Walls wallsOf(const std::vector<walls::LaidWall>& laid) {
  Walls made;
  for (const auto& wall : laid) made.push_back(WallFactory::createWall(wall.line, wall.roomId));
  return made;
}

// Compares the ends along the line's own axis, on top of the overlay test: for lines that overlay
// each other, 2 to 4 lies within 0 to 6, but 4 to 8 does not.
bool liesWithin(const Line& inner, const Line& outer) {
  const auto along = [](const Line& line, CellPoint point) { return line.axis() == Line::Axis::X ? point.x : point.y; };
  return outer.isOverlay(inner) && along(outer, outer.start) <= along(inner, inner.start) &&
         along(inner, inner.end) <= along(outer, outer.end);
}
}  // namespace

Change layEdge(const HouseModelBase& house, const RoomData& room, Direction side, Walls& walls) {
  const auto plan = house.plan();
  // Finds the room by the address of its shape, not by equal contents, so the room has to be one
  // of those in the house's plan.
  const auto place = std::ranges::find(plan, &room.vo.shape(), &walls::PlannedRoom::shape) - plan.begin();
  std::vector<Line> lines;
  // Built in the order of the walls, so that an index in laying.taken means the same place in both
  // lists.
  for (const auto& wall : walls) lines.push_back(wall->line());
  const auto laying = walls::layEdge(plan, static_cast<std::size_t>(place), side, lines);
  Change change;
  for (const std::size_t index : laying.taken) change.taken.push_back(walls[index]);
  // Erases from the back, because the indices count places in the full list: with 1 and 3 taken,
  // erasing 3 first leaves 1 where it was. This relies on ascending indices.
  for (auto index = laying.taken.rbegin(); index != laying.taken.rend(); ++index)
    walls.erase(walls.begin() + static_cast<std::ptrdiff_t>(*index));
  change.laid = wallsOf(laying.laid);
  walls.insert(walls.end(), change.laid.begin(), change.laid.end());
  return change;
}

Walls keepPapers(const Walls& taken, const Walls& laid) {
  const auto ofRoom = [](const Wall& wall, const Wall& other) {
    return wall.itemData().roomId == other.itemData().roomId;
  };
  // A paper bought for a wall stays on what is laid within it; a longer wall was never papered as a whole.
  std::vector<const Wall*> carried;
  // One old paper may go onto several laid walls, as when a long wall is split.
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
    // Asks for the default wall alone, so a brick wall takes no loose paper, and a wall papered
    // earlier in this function is not papered over.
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

Walls replay(const HouseModelBase& house) { return wallsOf(walls::replay(house.plan())); }

}  // namespace velmora::WallComputation
