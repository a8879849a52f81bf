// How the walls of a house meet at their corners, and where they are cut away to show the rooms behind them.
#pragma once

#include <span>

#include "houseview/item/WallFactory.h"

namespace velmora {

class HouseModelBase;

namespace WallLayout {

/// Leaves out walls that stand on no room's edge, or on an earlier wall. That also bounds their number: a friend's
/// record may hold any amount, and joining takes them pair by pair.
std::vector<Ref<Wall>> possibleWalls(std::span<const Ref<Wall>> walls, const HouseModelBase& house);

/// Sets the joins of walls that meet. Joins are not cleared first.
void join(std::span<const Ref<Wall>> walls);

/// A front wall is cut away whole, a back wall where a room lies behind it.
std::vector<WallStretch> cutAwayStretches(const Wall& wall, const HouseModelBase& house);

}  // namespace WallLayout
}  // namespace velmora
