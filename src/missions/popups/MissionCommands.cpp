#include "missions/popups/MissionCommands.h"

#include "base/popup/PopupManager.h"
#include "config/Config.h"
#include "missions/MissionItem.h"
#include "missions/popups/MissionNote.h"
#include "platform/io/Desktop.h"
#include "shell/Game.h"
#include "shell/manager/LogManager.h"
#include "shell/player/PlayerModel.h"
#include "ui/popup/CostErrorPopup.h"

namespace velmora {

void SkipMissionCommand::execute() {
  MissionItem& mission = *triggerEvent->missionItem;
  // The list is not refreshed while it is open, so it may still offer a mission that has been completed.
  if (!mission.isActivated()) return;
  const int cost = mission.skipcost();
  if (cost > player->cash()) return Game::popupManager().addToStack(make<CostErrorPopup>().get());

  mission.skipMission();
  player->setCash(player->cash() - cost);
  spendLog->log(Config::LOG().skipmission, cost);
}

void UserReviewCommand::execute() { service<Desktop>().openLink(Config::HOST().appLink()); }

}  // namespace velmora
