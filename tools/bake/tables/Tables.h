// The sections of the configuration that are written by hand, from content/tables.
#pragma once

#include "frame/Workshop.h"

namespace velmora::bake {

/// Runs after the catalogue and the texts, against which the tables are checked.
void bakeTables(Workshop& workshop);

}  // namespace velmora::bake
