// Leaving the foreground: saves at once, stops what runs only there and sends the whole user data to the server.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class CareItemModel;
class GameDataManager;
class LogManager;
class MailsModel;
class PlayerModel;
class WorldModel;
class WorldPart;
struct Response;

class AppDeactiveCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void endFirstRun();
  void onSaveAnswered(const Response& response);

  Inject<GameDataManager> gameData{this};
  Inject<PlayerModel> player{this};
  Inject<LogManager> spendLog{this};
  Inject<WorldModel> world{this};
  Inject<WorldPart> worldPart{this};
  Inject<CareItemModel> care{this};
  Inject<MailsModel> mails{this};
};

}  // namespace velmora
