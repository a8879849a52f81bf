// Bakes the modelled pictures that are not items: residents, portraits, ground textures and scenes.
#pragma once

#include "frame/Workshop.h"
#include "model/ModelLibrary.h"

namespace velmora::bake {

void bakeScenery(Workshop& workshop, const std::vector<Statement>& statements, const ModelLibrary& models);

}  // namespace velmora::bake
