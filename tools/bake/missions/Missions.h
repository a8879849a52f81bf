// The missions and the tutorial's guides with their texts, from content/missions.
#pragma once

#include "frame/Workshop.h"

namespace velmora::bake {

/// Runs after the catalogue and the house, against which the missions are checked.
void bakeMissions(Workshop& workshop);

}  // namespace velmora::bake
