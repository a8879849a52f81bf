/*
 * Filters a house's walls, marks where their ends meet and picks the stretches to cut away. Joins
 * are written onto the walls themselves, and a later pair can overwrite what an earlier one set,
 * so the order of the list matters. The stretches are only returned, and depend on the wall and
 * the house's rooms, not on the joins.
 */
#include "houseview/map/WallLayout.h"

#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"

namespace velmora::WallLayout {
namespace {

/// The garden and the terrace have low walls all round.
constexpr std::array<std::string_view, 2> OUTDOOR_ROOMS{"r7", "r10"};

// A wall ending at or past the house's size is refused whatever the rooms say: with an xSize of
// 40, an end.x of 39 passes and 40 does not.
bool standsOnAnEdge(const Line& line, const HouseModelBase& house) {
  if (line.end.x >= house.xSize() || line.end.y >= house.ySize()) return false;
  return std::ranges::any_of(house.roomsArray(), [&](const auto& room) {
    return std::ranges::any_of(walls::ROOM_SIDES, [&](Direction side) { return room->vo.edge(side).isOverlay(line); });
  });
}

void setJoins(Wall& left, Wall& right, bool joined) {
  left.setLeftJoin(joined);
  right.setRightJoin(joined);
}

// For walls on different axes, a shared start sets the X wall's left join and the Y wall's right
// join; a shared end sets the other two.
void joinPair(Wall& a, Wall& b, std::span<const Ref<Wall>> walls) {
  const bool aAlongX = a.axis() == Line::Axis::X;
  Wall& first = aAlongX ? a : b;
  Wall& second = aAlongX ? b : a;
  if (a.line().start == b.line().start) {
    setJoins(first, second, true);
    // A third wall, along Y, may end at this corner, which the pair alone cannot show.
    for (const auto& wall : walls) {
      if (wall->axis() == Line::Axis::Y && wall->line().end == a.line().start) wall->setLeftJoin(true);
    }
  }
  if (a.axis() != b.axis() && a.line().start == b.line().end) setJoins(first, second, false);
  if (a.axis() != b.axis() && a.line().end == b.line().start) setJoins(second, first, false);
  if (a.line().end == b.line().end) setJoins(second, first, true);
}

// A run closes where the answer changes: in 8 cells with a room behind cells 2 to 4, cell 2 starts
// a run, cell 5 closes it, giving {2, 5}.
std::vector<WallStretch> stretchesBeforeRooms(const Wall& wall, const HouseModelBase& house) {
  const CellPoint start = wall.line().start;
  const auto hasRoomBehind = [&](int cell) {
    return house.isPointHasRoom(wall.axis() == Line::Axis::X ? CellPoint{start.x + cell, start.y - 1}
                                                             : CellPoint{start.x - 1, start.y + cell});
  };
  std::vector<WallStretch> stretches;
  int runStart = 0;
  for (int cell = 1; cell < wall.length(); ++cell) {
    if (hasRoomBehind(cell) == hasRoomBehind(cell - 1) && cell != wall.length() - 1) continue;
    if (hasRoomBehind(cell - 1)) stretches.push_back({runStart, cell});
    runStart = cell;
  }
  return stretches;
}

}  // namespace

std::vector<Ref<Wall>> possibleWalls(std::span<const Ref<Wall>> walls, const HouseModelBase& house) {
  std::vector<Ref<Wall>> kept;
  for (const auto& wall : walls) {
    const auto overlays = [&](const Ref<Wall>& other) { return other->line().isOverlay(wall->line()); };
    if (standsOnAnEdge(wall->line(), house) && std::ranges::none_of(kept, overlays)) kept.emplace_back(wall);
  }
  return kept;
}

void join(std::span<const Ref<Wall>> walls) {
  for (std::size_t a = 0; a < walls.size(); ++a) {
    for (std::size_t b = a + 1; b < walls.size(); ++b) joinPair(*walls[a], *walls[b], walls);
  }
}

std::vector<WallStretch> cutAwayStretches(const Wall& wall, const HouseModelBase& house) {
  const auto wholeIf = [&](bool cut) { return std::vector<WallStretch>(cut ? 1 : 0, {0, wall.length()}); };
  // Tested first, so with one enabled room a back wall stays whole even outdoors, and a front wall
  // is cut at any length.
  if (house.getEnableRoomNum() == 1) return wholeIf(!wall.isPositive());
  if (std::ranges::count(OUTDOOR_ROOMS, wall.itemData().roomId) > 0) return wholeIf(true);
  if (!wall.isPositive()) return wholeIf(wall.length() > WallFactory::PIECE_CELLS);
  return stretchesBeforeRooms(wall, house);
}

}  // namespace velmora::WallLayout
