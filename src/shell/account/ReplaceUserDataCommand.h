// Puts a whole new user data into the running game, and sends the result to the server. The job and the friends are
// not part of it: they carry on as they were.
#pragma once

#include "base/framework/ICommand.h"
#include "platform/core/Json.h"

namespace velmora {

class GameDataManager;
class PlayerModel;
class ReplaceUserDataEvent;

class ReplaceUserDataCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void resetModels(const Json& userData);

  Inject<ReplaceUserDataEvent> triggerEvent{this};
  Inject<GameDataManager> gameData{this};
  Inject<PlayerModel> player{this};
};

}  // namespace velmora
