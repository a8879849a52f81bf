// The yardsticks for a frame: the pictures that are on screen, drawn with nothing of the display tree in between.
#pragma once

#include <memory>
#include <vector>

#include "bench/Comparison.h"

namespace velmora {

class Stage;

/// Cairo copying them, already scaled, to whole pixels: as fast as a frame can be.
Yardstick plainCairoBlits(Stage& stage);
/// SDL's software renderer, scaling the stage's bitmaps on each frame.
Yardstick sdlSoftwareRenderer(Stage& stage);

}  // namespace velmora
