// Entering the foreground: restarts what runs only there, counts the login and logs in.
#pragma once

#include <cstdint>

#include "base/framework/ICommand.h"

namespace velmora {

class CareItemModel;
class FriendsModel;
class GameDataManager;
class LogManager;
class MailsModel;
class MessageBus;
class MissionsModel;
class PlayerModel;
class PopupBase;
class WorldModel;
class WorldPart;

class AppActiveCommand final : public ICommand {
 public:
  void execute() override;

 private:
  /// The popup that announces them, when one was due.
  PopupBase* checkNewItem(bool isAnotherDay);
  void countLogin(std::int64_t now);
  void startMissions();

  Inject<MessageBus> messageBus{this};
  Inject<GameDataManager> gameData{this};
  Inject<PlayerModel> player{this};
  Inject<LogManager> spendLog{this};
  Inject<WorldModel> world{this};
  Inject<WorldPart> worldPart{this};
  Inject<CareItemModel> care{this};
  Inject<FriendsModel> friends{this};
  Inject<MailsModel> mails{this};
  Inject<MissionsModel> missions{this};
};

}  // namespace velmora
