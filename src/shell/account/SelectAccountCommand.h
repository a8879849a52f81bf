// Carries out the choice made in an account popup: loads the other account from the server, keeps the device's, or
// forces the device's onto the server.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class AccountEvent;
class GameDataManager;
class InfoPart;
class IServer;
class LoadingPopup;
class MessageBus;
class PlayerModel;
class PopupBase;
class ServerCallSignal;

class SelectAccountCommand final : public ICommand {
 public:
  void execute() override;

 private:
  /// True when the choice follows a connection, false when it is a recovery.
  bool isConnecting() const;
  void loadAccount();
  void onLoaded(const ServerCallSignal& reply);
  void onLoadFailed();
  void onTimeOut();
  /// Tells why the account was not taken, and undoes the connection that led to it.
  void giveUp(PopupBase* explanation);
  void undoConnection();

  Inject<AccountEvent> choice{this};
  Inject<IServer> server{this};
  Inject<PlayerModel> player{this};
  Inject<MessageBus> messageBus{this};
  Inject<GameDataManager> gameData{this};
  Inject<InfoPart> infoPart{this};
  Weak<LoadingPopup> waitBox;
  bool timedOut = false;
};

}  // namespace velmora
