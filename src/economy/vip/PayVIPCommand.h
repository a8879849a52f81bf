// Buys VIP days: asks the player, then the server, and takes the cash once the server has made the player a VIP.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class IServer;
class LogManager;
class PlayerModel;
class PopupBase;
class ServerCallSignal;
class VIPEvent;
class VIPModel;

class PayVIPCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void askServer();
  void onReply(const ServerCallSignal& reply);
  void stopWaiting();
  void giveFirstReward();

  Inject<VIPEvent> offer{this};
  Inject<PlayerModel> player{this};
  Inject<VIPModel> vipModel{this};
  Inject<IServer> server{this};
  Inject<LogManager> spendLog{this};
  Weak<PopupBase> waitPopup;
};

}  // namespace velmora
