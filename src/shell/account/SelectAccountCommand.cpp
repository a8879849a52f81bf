/*
 * Acts on the type and uid of the choice, and for another account runs a server call beside a
 * waiting popup with a time limit. What arrives must hold a user, must not come from a newer
 * version than this app and must be admitted by GameDataManager; only then does REPLACE_USERDATA
 * go out. If the load fails or a check turns the data down, a connection that led here is undone.
 */
#include "shell/account/SelectAccountCommand.h"

#include "base/lang/Lang.h"
#include "base/message/MessageBus.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "shell/account/AccountEvents.h"
#include "shell/account/ConnectSocialCommand.h"
#include "shell/manager/GameDataManager.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "ui/info/InfoPart.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/UpdatePopups.h"

namespace velmora {
namespace {

constexpr int TIME_OUT_SECONDS = 10;
constexpr int ERROR_WIDTH = 400;

Ref<MessagePopup> loadErrorPopup() {
  return make<MessagePopup>(Lang::getWord("popup", "select_account_error"), MessageOptions{.width = ERROR_WIDTH});
}

/// The reply that brings the player's data from the server.
struct AccountReply {
  Json user;

  void fields(auto&& field) { field("user", user); }
};

struct AccountVersion {
  std::string version;

  void fields(auto&& field) { field("version", version); }
};

}  // namespace

void SelectAccountCommand::execute() {
  // The order of the tests matters little, but the type does: in a recovery both rows have the
  // player's own uid, so an equal uid means "already playing this account" only while connecting,
  // and SELECT_REMOTE_DATA must go on to load.
  if (choice->type() == AccountEvent::SELECT_LOCAL_DATA) {
    gameData->saveToRemote({}, true);
  } else if (isConnecting() && choice->uid == player->uid()) {
    infoPart->openFriendsPanel();
  } else {
    loadAccount();
  }
}

bool SelectAccountCommand::isConnecting() const { return choice->type() == AccountEvent::SELECT_ACCOUNT; }

void SelectAccountCommand::loadAccount() {
  server->call(CallName::GET_USER_DATA, {{"uid", choice->uid}}, {this, &SelectAccountCommand::onLoaded},
               {this, &SelectAccountCommand::onLoadFailed});
  const auto popup = make<LoadingPopup>(Lang::getWord("popup", "wait_popup_content"), TIME_OUT_SECONDS);
  popup->timeOutSignal.addOnce({this, &SelectAccountCommand::onTimeOut});
  // Held weakly, so the command does not keep the popup alive; hence the test before each close().
  waitBox = popup;
  Game::popupManager().popup(popup.get());
}

void SelectAccountCommand::onLoaded(const ServerCallSignal& reply) {
  if (timedOut) return;
  // Taking data without a player would empty the house, here and then on the server.
  const Json user = json::read<AccountReply>(reply.data()).user;
  if (json::members(user).empty()) return onLoadFailed();

  if (waitBox) waitBox->close();
  // An account at 1.10 is turned down by an app at 1.9, while one at 1.9 or below goes on.
  if (Game::versionALargerThanB(json::read<AccountVersion>(user).version, Config::HOST().appVersion())) {
    return giveUp(make<UpdateVersionPopup>(Lang::getWord("friendslist", "account_version_error")).get());
  }
  // The whole reply and not just the user, because the replacement needs all the sections; a copy
  // of its own, so that it can be moved into the event.
  Json userData = reply.data();
  // The game's notice says why it keeps the save in hand.
  if (!gameData->admit(userData)) return undoConnection();
  messageBus->dispatch(CommonMessage::REPLACE_USERDATA, make<ReplaceUserDataEvent>(std::move(userData)).get());
  // A recovery made no new connection, so it earns no reward.
  if (isConnecting()) showConnectReward();
}

void SelectAccountCommand::onLoadFailed() {
  if (waitBox) waitBox->close();
  giveUp(loadErrorPopup().get());
}

void SelectAccountCommand::onTimeOut() {
  // Makes onLoaded drop data that still arrives, which would otherwise replace the game after the
  // player was told that loading failed.
  timedOut = true;
  Game::popupManager().popup(loadErrorPopup().get());
}

void SelectAccountCommand::giveUp(PopupBase* explanation) {
  Game::popupManager().popup(explanation);
  undoConnection();
}

void SelectAccountCommand::undoConnection() {
  // A recovery has no connection to undo, so nothing is sent for it.
  if (isConnecting()) messageBus->dispatch(CommonMessage::CANCEL_CONNECT);
}

}  // namespace velmora
