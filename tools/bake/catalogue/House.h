// The stage that bakes everything modelled: the catalogue, the residents and scenery, the rooms and the furnished
// homes.
#pragma once

#include "frame/Workshop.h"

namespace velmora::bake {

void bakeHouse(Workshop& workshop);

}  // namespace velmora::bake
