// Turns the friends panel's events into messages and gets each page its data. It is made at the panel's first opening
// and stays, also while the panel is closed.
#pragma once

#include "base/framework/MediatorBase.h"
#include "social/friends/FriendEvents.h"
#include "social/friendslist/FriendListEvent.h"

namespace velmora {

class FriendsModel;
class FriendsPanel;
class InfoPart;
class PlayerModel;
class WorldPart;

class FriendsPanelMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void listenForDataNeeds();
  void listenToInput();
  void relay(FriendListEvent::Type click, const MessageType<FriendEvent>& message, EventType<FriendEvent> payloadType);

  void onFriendsShown();
  void onSuggestionsShown();
  void onFindPageShown();
  void onFacebookShown();
  void showLoading();
  void fillFriends();

  Inject<FriendsPanel> view{this};
  Inject<FriendsModel> friends{this};
  Inject<InfoPart> infoPart{this};
  Inject<PlayerModel> player{this};
  Inject<WorldPart> world{this};
};

}  // namespace velmora
