// The commands that fetch and change the player's friends. They alone write the lists of the friends model.
#pragma once

#include "platform/core/Json.h"
#include "social/SocialCommand.h"

namespace velmora {

class FBFriendEvent;
class FriendEvent;
class LoadingPopup;
class NewsModel;
class NewsUnitEvent;

class GetFriendsListCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void onListed(const ServerCallSignal& reply);
  void onFailed();
};

class GetSuggestFriendsCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void onSuggested(const ServerCallSignal& reply);
};

/// A friend request. The new friend arrives with a later list, once the other player has accepted.
class FriendRequestCommand : public SocialCommand {
 protected:
  /// `otherError` is shown for a failure that has no text of its own.
  void request(Json target, std::string otherError);
};

class AddFriendCommand final : public FriendRequestCommand {
 public:
  void execute() override;

 private:
  Inject<FriendEvent> event{this};
};

class AddFBFriendCommand final : public FriendRequestCommand {
 public:
  void execute() override;

 private:
  Inject<FBFriendEvent> event{this};
};

class RemoveFriendCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void onConfirmed();
  void onRemoved();

  Inject<FriendEvent> event{this};
};

class AcceptFriendCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void acceptSuccessHandler();

  Inject<NewsUnitEvent> event{this};
  Inject<NewsModel> news{this};
};

class GetFBFriendsCommand final : public FacebookCommand {
 public:
  void execute() override;

 private:
  void onLoggedIn() override;
  void getFriendsSuccessHandler(const Json& reply);

  Weak<LoadingPopup> loading;
};

}  // namespace velmora
