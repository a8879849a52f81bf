/*
 * Connects in a chain of callbacks: an open session or a login, a request for the player's id and
 * name, a call to the server, and then a reward or a choice between two accounts. connectId and
 * connectData are filled in onUser and wait in the command until onConnected hands them to the
 * player. CancelConnectCommand takes the connection back, on the device and on the server.
 */
#include "shell/account/ConnectSocialCommand.h"

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "platform/extensions/Facebook.h"
#include "shell/Game.h"
#include "shell/account/AccountPopups.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "ui/info/InfoPart.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

constexpr int REWARD_CASH = 5;
constexpr auto PLATFORM_FB = "fb";
constexpr int DEVICE_ERROR_WIDTH = 400;

// Turns off the cancel button whatever the caller passes, since an error leaves nothing to choose.
void showError(std::string_view key, MessageOptions options = {}) {
  options.hasCancel = false;
  Game::popupManager().popup(make<MessagePopup>(Lang::getWord("social_connect", key), options).get());
}

/// The player on the social network.
struct NetworkUser {
  std::string id;
  std::string name;

  void fields(auto&& field) {
    field("id", id);
    field("name", name);
  }
};

/// The reply to connecting, which names the account that the network account already has.
struct ConnectReply {
  Json existAccount;

  void fields(auto&& field) { field("existAccount", existAccount); }
};

}  // namespace

// Also used after another account has been loaded. The reference does not keep the popup alive, so
// use it at once, as onConnected does to add its listener.
PopupBase& showConnectReward() {
  const auto popup = make<RewardPopup>(Lang::getWord("social_connect", "connect_success"), Reward{.cash = REWARD_CASH});
  Game::popupManager().addToStack(popup.get());
  return *popup;
}

void ConnectSocialCommand::execute() {
  Tracer::add("[ConnectSocialCommand/execute]");
  auto& facebook = service<Facebook>();
  // An open session already has an access token, so the login is skipped and both routes meet in
  // requestUser.
  if (facebook.isSessionOpen()) return requestUser();
  facebook.login({"publish_stream", "publish_actions"}, {this, &ConnectSocialCommand::onLogin});
}

void ConnectSocialCommand::onLogin(const FacebookLogin& login) {
  Tracer::add("[ConnectSocialCommand/onUserLoginSuccessFB]", fmt::format("{}, {}", login.success, login.cancelled));
  if (login.success) {
    requestUser();
  } else if (!login.cancelled) {
    showError("connect_error");
  }
}

void ConnectSocialCommand::requestUser() {
  auto& facebook = service<Facebook>();
  facebook.graphRequest("/me", {{"fields", "id,name,username"}, {"accessToken", facebook.accessToken()}}, "GET",
                        {this, &ConnectSocialCommand::onUser});
}

void ConnectSocialCommand::onUser(const Json& user) {
  const auto networkUser = json::read<NetworkUser>(user);
  // Set before connectData, whose picture address is built from it.
  connectId = networkUser.id;
  connectData = {.name = networkUser.name,
                 .avatar = Facebook::pictureUrl(Config::HOST().graphHost(), connectId),
                 .type = PLATFORM_FB};
  server->call(CallName::CONNECT_PLATFORM, {{"connectId", connectId}, {"connectData", json::write(connectData)}},
               {this, &ConnectSocialCommand::onConnected}, {this, &ConnectSocialCommand::onRefused});
}

void ConnectSocialCommand::onConnected(const ServerCallSignal& reply) {
  // Nothing is stored then, so a reward could be collected again and again.
  if (connectId.empty() || connectData.name.empty()) return showError("connect_error");
  // Set before the reply is examined, so the player holds the connection even while the choice is
  // still open; backing out has to clear it again, as CancelConnectCommand does.
  player->setConnectData(connectId, connectData);

  // Only an object counts as another account; anything else, such as null, means that the
  // connection is complete and earns the reward.
  if (const Json other = json::read<ConnectReply>(reply.data()).existAccount; other.is_object()) {
    Game::popupManager().popup(
        make<SelectAccountPopup>(std::vector{AccountData::onDevice(player->encode()), AccountData::onServer(other)})
            .get());
  } else {
    showConnectReward().confirmed.addOnce({infoPart.get(), &InfoPart::openFriendsPanel});
  }
}

void ConnectSocialCommand::onRefused(const ServerCallSignal& reply) {
  if (reply.code() == ServerCode::MAX_CONNECT_DEVICE) showError("max_device_error", {.width = DEVICE_ERROR_WIDTH});
}

void CancelConnectCommand::execute() {
  // Cleared without waiting for the server, whose answer is not listened to.
  player->clearConnectData();
  server->call(CallName::CANCEL_CONNECT);
}

}  // namespace velmora
