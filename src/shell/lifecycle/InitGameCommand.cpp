/*
 * Completes the start of the game and carries each change between foreground and background to its
 * command. A stage event becomes APP_STATUS_CHANGED, which AppStatusChangedCommand splits into
 * APP_ACTIVE and APP_DEACTIVE. What the first activation relies on has to be ready before execute
 * announces it.
 */
#include "shell/lifecycle/InitGameCommand.h"

#include "base/message/MessageBus.h"
#include "config/Config.h"
#include "economy/care/CareItemModel.h"
#include "economy/jobs/JobsModel.h"
#include "platform/display/Stage.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "social/mails/MailsModel.h"
#include "ui/info/InfoPart.h"

namespace velmora {

void InitGameCommand::execute() {
  auto& stage = service<Stage>();
  stage.addEventListener(Event::ACTIVATE, {this, &InitGameCommand::announce});
  stage.addEventListener(Event::DEACTIVATE, {this, &InitGameCommand::announce});
  // Has to precede the activation below, which reads the flag that this step may reset.
  checkVersionUpdate();
  // Connected before the activation, since the login that follows from it may bring new mails.
  mails->newMailSignal.add({infoPart.get(), &InfoPart::showMailsIcon});
  jobs->initialize();
  if (player->level() >= PlayerModel::FRIEND_LIST_LEVEL) infoPart->unlockFriendlist();
  care->initOfflineCareItem();

  announce(*make<Event>(Event::ACTIVATE));
  // The player may have left while the game was still loading.
  if (!stage.isActive()) announce(*make<Event>(Event::DEACTIVATE));
}

// An empty stored version counts as a change too, so a player without one gets the running version
// and a fresh count of announcements.
void InitGameCommand::checkVersionUpdate() {
  const auto& running = Config::HOST().appVersion();
  if (!player->currentVersion().empty() && player->currentVersion() == running) return;
  player->setCurrentVersion(running, Game::now());
  gameData->setFlag(FlagDataName::SHOW_NEW_ITEM_POPUP, 0);
}

void InitGameCommand::announce(Event& status) { messageBus->dispatch(AppStatusMessage::APP_STATUS_CHANGED, &status); }

// Events of other types are dropped. The event itself is passed on, so the next command can still
// look at it.
void AppStatusChangedCommand::execute() {
  if (triggleEvent->type() == Event::ACTIVATE) {
    messageBus->dispatch(AppStatusMessage::APP_ACTIVE, triggleEvent.get());
  } else if (triggleEvent->type() == Event::DEACTIVATE) {
    messageBus->dispatch(AppStatusMessage::APP_DEACTIVE, triggleEvent.get());
  }
}

}  // namespace velmora
