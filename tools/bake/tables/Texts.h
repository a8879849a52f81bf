// The words of the game, from content/texts: group, key, then the English and the Chinese text side by side.
#pragma once

#include "frame/Workshop.h"

namespace velmora::bake {

void bakeTexts(Workshop& workshop);

}  // namespace velmora::bake
