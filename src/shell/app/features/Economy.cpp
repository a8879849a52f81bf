#include "economy/residents/NPCModel.h"
#include "shell/app/features/Features.h"

namespace velmora {

void setUpEconomy(const Composition& game) { game.addSavedModel(make<NPCModel>()); }

}  // namespace velmora
