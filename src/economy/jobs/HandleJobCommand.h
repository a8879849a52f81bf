// Carries out what the player chose in a job popup: starts a job, finishes it for cash, or collects its coins.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class JobEvent;
class JobsModel;
class LogManager;
class PlayerModel;

class HandleJobCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void select();
  void finishAtOnce();
  void collect();

  Inject<JobEvent> event{this};
  Inject<JobsModel> jobs{this};
  Inject<PlayerModel> player{this};
  Inject<LogManager> spendLog{this};
};

}  // namespace velmora
