// Entering the foreground: restarts what runs only there, counts the login and logs in.
#pragma once

#include <cstdint>

#include "shell/lifecycle/ForegroundCommand.h"

namespace velmora {

class FriendsModel;
class MessageBus;
class MissionsModel;
class PopupBase;

class AppActiveCommand final : public ForegroundCommand {
 public:
  void execute() override;

 private:
  /// The popup that announces them, when one was due.
  PopupBase* checkNewItem(bool isAnotherDay);
  void countLogin(std::int64_t now);
  void startMissions();

  Inject<MessageBus> messageBus{this};
  Inject<FriendsModel> friends{this};
  Inject<MissionsModel> missions{this};
};

}  // namespace velmora
