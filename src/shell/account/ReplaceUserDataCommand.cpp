#include "shell/account/ReplaceUserDataCommand.h"

#include "shell/account/AccountEvents.h"
#include "shell/manager/GameDataManager.h"
#include "shell/player/PlayerModel.h"

namespace velmora {

void ReplaceUserDataCommand::execute() {
  resetModels(triggerEvent->data);
  gameData->saveToRemote();
}

void ReplaceUserDataCommand::resetModels(const Json& userData) { player->reset(player->sectionOf(userData)); }

}  // namespace velmora
