// What the entry into the foreground restarts and the exit from it stops, for the two commands that carry them.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class CareItemModel;
class GameDataManager;
class LogManager;
class MailsModel;
class PlayerModel;
class SoundManager;
class WorldModel;
class WorldPart;

class ForegroundCommand : public ICommand {
 protected:
  Inject<GameDataManager> gameData{this};
  Inject<PlayerModel> player{this};
  Inject<LogManager> spendLog{this};
  Inject<WorldModel> world{this};
  Inject<WorldPart> worldPart{this};
  Inject<CareItemModel> care{this};
  Inject<MailsModel> mails{this};
  Inject<SoundManager> sounds{this};
};

}  // namespace velmora
