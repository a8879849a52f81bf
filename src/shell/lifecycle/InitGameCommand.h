// The game's first command, and the road by which every change between foreground and background reaches its command.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class CareItemModel;
class Event;
class GameDataManager;
class InfoPart;
class JobsModel;
class MailsModel;
class MessageBus;
class PlayerModel;

/// Finishes the start, then sends an activation itself: the first entry into play takes the road of every later one.
class InitGameCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void checkVersionUpdate();
  void announce(Event& status);

  Inject<MessageBus> messageBus{this};
  Inject<PlayerModel> player{this};
  Inject<InfoPart> infoPart{this};
  Inject<JobsModel> jobs{this};
  Inject<CareItemModel> care{this};
  Inject<MailsModel> mails{this};
  Inject<GameDataManager> gameData{this};
};

class AppStatusChangedCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<Event> triggleEvent{this};
  Inject<MessageBus> messageBus{this};
};

}  // namespace velmora
