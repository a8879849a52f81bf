#include "shell/account/ReplaceUserDataCommand.h"

#include "shell/account/AccountEvents.h"
#include "shell/manager/GameDataManager.h"
#include "shell/player/PlayerModel.h"
#include "ui/info/HomeValueArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/LevelArea.h"
#include "ui/info/MoneyArea.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {

void ReplaceUserDataCommand::execute() {
  resetModels(triggerEvent->data);
  resetInfoPart();
  gameData->saveToRemote();
}

void ReplaceUserDataCommand::resetModels(const Json& userData) { player->reset(player->sectionOf(userData)); }

void ReplaceUserDataCommand::resetInfoPart() {
  if (player->level() >= PlayerModel::FRIEND_LIST_LEVEL) {
    infoPart->unlockFriendlist();
  } else {
    infoPart->lockFriendlist();
  }
  infoPart->setEnableAll(true);
  tips->clear();
  infoPart->levelArea->update(player->level(), static_cast<double>(player->experience()) / player->maxExperience());
  infoPart->moneyArea->fillModel(player);
  infoPart->homeValueArea->fillModel(player);
  infoPart->closeStuffPanel();
  infoPart->moneyArea->setDoubleVisible(player->firstPay());
}

}  // namespace velmora
