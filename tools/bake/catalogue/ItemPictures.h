// Bakes the catalogue: the pictures, names and configuration entries of all items.
#pragma once

#include "catalogue/Catalogue.h"
#include "frame/Workshop.h"

namespace velmora::bake {

void bakeItems(Workshop& workshop, const Catalogue& catalogue);

}  // namespace velmora::bake
