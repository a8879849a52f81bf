// Tells the player, once each time, that their progress can no longer be saved and why, and that it is saved again.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class GameDataManager;

class SavingNoticeCommand final : public ICommand {
 public:
  static constexpr int WIDTH = 460;

  void execute() override;

 private:
  Inject<GameDataManager> gameData{this};
};

}  // namespace velmora
