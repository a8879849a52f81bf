// Starts the player over from the initial user data, under the same identity.
#pragma once

#include <optional>

#include "base/framework/ICommand.h"
#include "platform/core/Json.h"

namespace velmora {

class GameDataManager;
class MessageBus;
class PlayerModel;

class ResetGameCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void startOver(const std::optional<Json>& userData);

  Inject<PlayerModel> player{this};
  Inject<GameDataManager> gameData{this};
  Inject<MessageBus> messageBus{this};
};

}  // namespace velmora
