// What the controls of a mission's note set off.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class LogManager;
class MissionNoteEvent;
class PlayerModel;

/// Completes a mission for cash, prizes and all.
class SkipMissionCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<MissionNoteEvent> triggerEvent{this};
  Inject<PlayerModel> player{this};
  Inject<LogManager> spendLog{this};
};

/// Opens the game's page in the store.
class UserReviewCommand final : public ICommand {
 public:
  void execute() override;
};

}  // namespace velmora
