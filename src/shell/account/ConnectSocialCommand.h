// Connecting the account to the social network, which opens the social side of the game, and undoing that.
#pragma once

#include <string>

#include "base/framework/ICommand.h"
#include "platform/core/Json.h"
#include "shell/player/PlayerRecord.h"

namespace velmora {

class InfoPart;
class IServer;
class PlayerModel;
class PopupBase;
class ServerCallSignal;
struct FacebookLogin;

/// Stacks the popup that pays for a connection when it is confirmed.
PopupBase& showConnectReward();

/// Logs in, tells the server who the player is there, and then rewards the connection or, when that person already has
/// another game account, lets the player choose.
class ConnectSocialCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void onLogin(const FacebookLogin& login);
  void requestUser();
  void onUser(const Json& user);
  void onConnected(const ServerCallSignal& reply);
  void onRefused(const ServerCallSignal& reply);

  Inject<PlayerModel> player{this};
  Inject<IServer> server{this};
  Inject<InfoPart> infoPart{this};
  std::string connectId;
  ConnectData connectData;
};

class CancelConnectCommand final : public ICommand {
 public:
  void execute() override;

 private:
  Inject<PlayerModel> player{this};
  Inject<IServer> server{this};
};

}  // namespace velmora
