// A furnished house, turned from its readable form into the sections of a player's saved data.
#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/FloorPlan.h"

namespace velmora::bake {

/// The sections "user", "houses", "items" (walls and floors included) and "residents" for a `home` statement.
/// Refuses whatever the game would not let a player put down.
Json furnish(const Statement& home, const FloorPlan& plan, const Catalogue& catalogue);

}  // namespace velmora::bake
