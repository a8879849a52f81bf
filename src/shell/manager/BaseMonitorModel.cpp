/*
 * Hands a changed model to the GameDataManager, which does the encoding and writing.
 */
#include "shell/manager/BaseMonitorModel.h"

#include "shell/manager/GameDataManager.h"

namespace velmora {

void BaseMonitorModel::save() { GameDataManager::getInstance().markChangedModel(this); }

void BaseMonitorModel::saveWithThisEvent() {
  // Marking comes first, as only marked models are written by the next call.
  save();
  GameDataManager::getInstance().saveMarkedModels();
}

}  // namespace velmora
