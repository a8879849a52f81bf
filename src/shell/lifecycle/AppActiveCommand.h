// Entering the foreground: restarts what runs only there, counts the login and logs in.
#pragma once

#include <cstdint>

#include "base/framework/ICommand.h"

namespace velmora {

class LogManager;
class MessageBus;
class PlayerModel;

class AppActiveCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void countLogin(std::int64_t now);

  Inject<MessageBus> messageBus{this};
  Inject<PlayerModel> player{this};
  Inject<LogManager> spendLog{this};
};

}  // namespace velmora
