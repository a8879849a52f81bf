// The bases of the social commands: those that talk to the game server, and those that talk to Facebook.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class FriendsModel;
class FriendsPanel;
class InfoPart;
class IServer;
class ServerCallSignal;

class SocialCommand : public ICommand {
 protected:
  FriendsPanel& friendsPanel() const;

  Inject<IServer> server{this};
  Inject<FriendsModel> friends{this};
  Inject<InfoPart> infoPart{this};
};

class FacebookCommand : public SocialCommand {
 protected:
  /// Logs in where needed. Without native extensions, and after a refused or cancelled login, nothing follows.
  void ensureLogin();
  virtual void onLoggedIn() = 0;
};

}  // namespace velmora
