#include "Bake.h"

#include "tables/Texts.h"

namespace velmora::bake {

void bakeAll(Workshop& workshop) { bakeTexts(workshop); }

}  // namespace velmora::bake
