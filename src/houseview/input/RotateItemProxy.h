// The quarter turn of an item with its riders.
#pragma once

#include "houseview/input/CollisionTest.h"

namespace velmora::RotateItemProxy {

/// Changes nothing, and answers false, when something is in the way of the turned footprint.
bool rotate(Map& map, Item& item, const Riders& riders);

}  // namespace velmora::RotateItemProxy
