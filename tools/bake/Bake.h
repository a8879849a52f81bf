// A whole bake: the stages in their order.
#pragma once

#include "frame/Workshop.h"

namespace velmora::bake {

/// Fills the workshop's output from its content folder; throws ContentError at the first fault.
void bakeAll(Workshop& workshop);

}  // namespace velmora::bake
