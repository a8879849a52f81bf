#include "shell/account/ReplaceUserDataCommand.h"

#include "base/message/MessageBus.h"
#include "economy/care/CareItemModel.h"
#include "economy/collection/CollectionModel.h"
#include "economy/residents/NPCModel.h"
#include "house/items/ItemsModel.h"
#include "house/parts/PartsModel.h"
#include "house/rooms/WorldModel.h"
#include "houseview/world/WorldPart.h"
#include "missions/MissionsModel.h"
#include "shell/account/AccountEvents.h"
#include "shell/manager/GameDataManager.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "social/gifts/FreeGiftLogModel.h"
#include "ui/info/HomeValueArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/LevelArea.h"
#include "ui/info/MoneyArea.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {
namespace {

/// The care that a player has been taught, by the missions of the building, cleaning and fixing guides.
constexpr std::pair<int, ItemCareType> CARE_BY_GUIDE[] = {
    {3, ItemCareType::CLEAN}, {4, ItemCareType::FIX}, {5, ItemCareType::CLEAN}, {5, ItemCareType::FIX}};

}  // namespace

void ReplaceUserDataCommand::execute() {
  resetModels(triggerEvent->data);
  worldPart->reset();
  resetInfoPart();
  resetMissions(triggerEvent->data);
  gameData->saveToRemote();
}

void ReplaceUserDataCommand::resetModels(const Json& userData) {
  const auto reset = [&](auto& model) { model->reset(model->sectionOf(userData)); };
  reset(items);
  reset(collection);
  reset(residents);
  reset(player);
  reset(world);
  care->reset(care->sectionOf(userData), player->level(), player->lastLoginTime());
  reset(parts);
  giftLog->reset();
  world->openRoomsThatHold(items->placedItems());
}

// After the views, on which the guides of the new data go to work.
void ReplaceUserDataCommand::resetMissions(const Json& userData) {
  missions->reset(missions->sectionOf(userData));
  for (const auto& [mid, careType] : CARE_BY_GUIDE) {
    if (missions->isMissionComplete(mid)) care->setEnable(careType, true);
  }
}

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
  // Through the message, which also takes the map out of design mode.
  messageBus->dispatch(CommonMessage::CLOSE_STUFF_PANEL);
  infoPart->moneyArea->setDoubleVisible(player->firstPay());
}

}  // namespace velmora
