// The interface's pictures and clips, from the SVG symbols of content/drawings.
#pragma once

#include "frame/Workshop.h"

namespace velmora::bake {

void bakeDrawings(Workshop& workshop);

}  // namespace velmora::bake
