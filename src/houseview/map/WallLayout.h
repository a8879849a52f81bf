// How the walls of a house meet at their corners, and where they are cut away to show the rooms behind them.
#pragma once

#include <span>

#include "houseview/item/WallFactory.h"

namespace velmora {

class HouseModelBase;

namespace WallLayout {

/// Sets the joins of walls that meet. Joins are not cleared first.
void join(std::span<const Ref<Wall>> walls);

/// A front wall is cut away whole, a back wall where a room lies behind it.
std::vector<WallStretch> cutAwayStretches(const Wall& wall, const HouseModelBase& house);

}  // namespace WallLayout
}  // namespace velmora
