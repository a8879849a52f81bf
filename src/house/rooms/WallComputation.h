// Walls are not configured: they follow from the edges of the open rooms. An edge is split where the room beyond it
// changes, and left open at a door.
#pragma once

#include <array>
#include <vector>

#include "config/Line.h"
#include "platform/core/Object.h"

namespace velmora {

class HouseModelBase;
class RoomVO;
class Wall;

namespace WallComputation {

using Walls = std::vector<Ref<Wall>>;

struct Change {
  Walls taken;
  /// Without ids yet.
  Walls laid;
};

/// Takes the walls along one edge of a room out of the list and appends their replacements. A wall that is laid within
/// a taken one of the same room keeps that one's paper.
Change layEdge(const HouseModelBase& house, const RoomVO& room, Direction side, Walls& walls);

/// The walls of all open rooms, laid in the order in which they were built.
Walls replay(const HouseModelBase& house);

}  // namespace WallComputation
}  // namespace velmora
