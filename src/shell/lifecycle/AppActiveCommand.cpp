#include "shell/lifecycle/AppActiveCommand.h"

#include "base/controls/SoundManager.h"
#include "base/message/MessageBus.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/manager/LogManager.h"
#include "shell/messages/Messages.h"
#include "shell/native/NotificationUtil.h"
#include "shell/player/PlayerModel.h"

namespace velmora {

void AppActiveCommand::execute() {
  Game::setInBackground(false);
  SoundManager::getInstance().playMusic("BG_MUSIC");

  const auto now = Game::now();
  countLogin(now);

  spendLog->startSendLog();
  NotificationUtil::cancelAll();
  messageBus->dispatch(CommonMessage::LOGIN_MESSAGE);
}

void AppActiveCommand::countLogin(std::int64_t now) {
  player->setLastLoginTime(now);
  player->setLoginTimes(truncateToInt(player->loginTimes() + 1.0));
}

}  // namespace velmora
