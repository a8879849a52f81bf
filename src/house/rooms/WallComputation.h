// The walls of the home as the map holds them, laid by the rules by which they follow from the open rooms.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/wire/WallPlan.h"

namespace velmora {

class HouseModelBase;
class RoomData;
class Wall;

namespace WallComputation {

using Walls = std::vector<Ref<Wall>>;

struct Change {
  Walls taken;
  /// Without ids yet.
  Walls laid;
};

/// Takes the walls along one edge of a room out of the list and appends their replacements, plain.
Change layEdge(const HouseModelBase& house, const RoomData& room, Direction side, Walls& walls);

/// The one rule by which a paper outlives its wall, when a room opens and when a save's walls give way to those of its
/// rooms: a wall that is laid within a papered one of the same room keeps that paper, and a paper that stays on none
/// takes a plain wall laid for its room, along its own line first. Answers the taken walls whose paper found no wall,
/// which wait in storage; every other taken wall is gone.
Walls keepPapers(const Walls& taken, const Walls& laid);

/// Whether the kind of wall is one that follows from the rooms, which nobody pays for.
bool isPlain(const std::string& gid);

/// The walls of all open rooms, laid in the order in which they were built.
Walls replay(const HouseModelBase& house);

}  // namespace WallComputation
}  // namespace velmora
