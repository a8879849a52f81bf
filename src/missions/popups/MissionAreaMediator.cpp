#include "missions/popups/MissionAreaMediator.h"

#include "base/popup/PopupManager.h"
#include "missions/MissionsModel.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/info/MissionArea.h"
#include "ui/popup/CongratulateNoticePopup.h"

namespace velmora {

void MissionAreaMediator::onRegister() {
  addSignalListener(missions->activateSignal, {view.get(), &MissionArea::flash});
  addSignalListener(missions->completeSignal, {this, &MissionAreaMediator::reward});
}

void MissionAreaMediator::reward(const MissionItemSignal& completion) {
  popupManager->addToQueue(make<CongratulateNoticePopup>("MissionCompleteNotice").get());
  for (const MissionPrize& prize : completion.item().prizes()) pay(prize);
}

void MissionAreaMediator::pay(const MissionPrize& prize) {
  switch (prize.type) {
    case MissionPrizeType::COIN:
      return player->setCoin(saturatingAdd(player->coin(), prize.count));
    case MissionPrizeType::CASH:
      return player->setCash(saturatingAdd(player->cash(), prize.count));
    case MissionPrizeType::EXPERIENCE:
      return player->setExperience(saturatingAdd(player->experience(), prize.count));
  }
}

}  // namespace velmora
