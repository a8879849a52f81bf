// The stage that checks the stand-in server's seed against the homes, avatars and items baked before it.
#pragma once

#include "frame/Workshop.h"

namespace velmora::bake {

void bakeSeed(Workshop& workshop);

}  // namespace velmora::bake
