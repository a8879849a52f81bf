// Tells the player, once each time, that their progress can no longer be saved and why, and that it is saved again,
// in place of the notice that said it was not; once after the start, how a save that was not whole was read; and what
// became of user data from the server that the game did not simply take. The notices open over whatever is on screen,
// a guide's step too, and leave it as it was when they close.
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

/// Tells of the save that was not whole as it was read: it is repaired, the earlier one is brought back, or none is
/// usable; whatever was not loaded as it stood is kept aside.
class SaveRecoveryNoticeCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<GameDataManager> gameData{this};
};

/// Tells of user data from the server that the game read with repairs, or did not take, keeping the save in hand.
class ArrivalNoticeCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<GameDataManager> gameData{this};
};

}  // namespace velmora
