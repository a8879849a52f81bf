// The 80 x 384 picture from which the game cuts its walls: a tall block above a short one, each four cells long.
#pragma once

#include "frame/Image.h"

namespace velmora::bake {

/// `paper` is four cells wide and sixteen high, with its first row at the floor.
Image wallSheet(const Image& paper);

}  // namespace velmora::bake
