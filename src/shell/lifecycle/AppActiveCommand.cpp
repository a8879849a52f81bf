/*
 * Brings the game back to life when it enters the foreground. It first restarts music and
 * characters, then compares today with the last login, and only then records the new login. After
 * that it sends the login message and starts the missions, at once or after the popup for new
 * items has closed.
 */
#include "shell/lifecycle/AppActiveCommand.h"

#include "base/controls/SoundManager.h"
#include "base/message/MessageBus.h"
#include "config/Config.h"
#include "economy/care/CareItemModel.h"
#include "house/rooms/WorldModel.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "missions/MissionsModel.h"
#include "platform/core/Clock.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/LogManager.h"
#include "shell/messages/Messages.h"
#include "shell/native/NotificationUtil.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "social/friends/FriendsModel.h"
#include "social/mails/MailsModel.h"
#include "ui/asset/SoundName.h"
#include "ui/popup/NewItemsPopup.h"

namespace velmora {

void AppActiveCommand::execute() {
  Game::setInBackground(false);
  sounds->playMusic(SoundName::BG_MUSIC);
  worldPart->currentMap().startMoveNPC();

  // The last login time has to be read before countLogin overwrites it, or no day would ever look
  // new.
  const auto now = Game::now();
  // Only the day of the month counts: the 3rd of January and the 3rd of February are the same day.
  const bool isAnotherDay = LocalTime::fromSeconds(now).day != LocalTime::fromSeconds(player->lastLoginTime()).day;
  PopupBase* announcement = checkNewItem(isAnotherDay);
  if (isAnotherDay) friends->clearCareTimes();
  countLogin(now);

  spendLog->startSendLog();
  mails->checkNewMail();
  Game::secondTicker().addElement(&world->home());
  NotificationUtil::cancelAll();
  messageBus->dispatch(CommonMessage::LOGIN_MESSAGE);
  if (announcement != nullptr) {
    // The missions wait until the player has closed the announcement, so that they don't start
    // beneath it.
    announcement->closed.addOnce({this, &AppActiveCommand::startMissions});
  } else {
    startMissions();
  }
  care->startTick();
}

// A count of 0 shows the popup on any day. With a limit of 3, counts of 1 and 2 show it only on
// another day, and a count of 3 no longer does. InitGameCommand sets the count back to 0 when the
// version changes.
PopupBase* AppActiveCommand::checkNewItem(bool isAnotherDay) {
  const auto& newItems = Config::HOST().newItems();
  if (player->isFirstEnterGame() || newItems.empty()) return nullptr;
  const int timesShown = json::toInt(gameData->getFlag(FlagDataName::SHOW_NEW_ITEM_POPUP));
  const bool isDue = timesShown == 0 || (isAnotherDay && timesShown < NewItemsPopup::SHOW_POPUP_TIMES);
  if (!isDue) return nullptr;
  const auto popup = make<NewItemsPopup>(newItems);
  Game::popupManager().addToStack(popup.get());
  gameData->setFlag(FlagDataName::SHOW_NEW_ITEM_POPUP, timesShown + 1);
  return popup.get();
}

void AppActiveCommand::startMissions() { missions->start(world->home(), *player); }

void AppActiveCommand::countLogin(std::int64_t now) {
  player->setLastLoginTime(now);
  // At the largest value the count stays where it is instead of overflowing.
  player->setLoginTimes(saturatingAdd(player->loginTimes(), 1));
}

}  // namespace velmora
