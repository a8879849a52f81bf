// The music and the effects, from the instruments and scores of content/sound.
#pragma once

#include "frame/Workshop.h"

namespace velmora::bake {

void bakeSounds(Workshop& workshop);

}  // namespace velmora::bake
