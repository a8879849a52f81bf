// Going to another player's house and coming home. A visit that fails leaves everything as it was.
#pragma once

#include "config/ItemCareType.h"
#include "platform/core/Json.h"
#include "social/SocialCommand.h"

namespace velmora {

class FriendData;
class FriendEvent;
class FriendItemsModel;
class LoadingPopup;
class Map;
class MessageBus;
class PlayerModel;
struct VisitedHouse;
class WorldPart;

/// At a friend's it lives on for as long as the house is shown, to put help marks on the things there.
class VisitFriendCommand final : public SocialCommand {
 public:
  static constexpr int TIME_OUT = 15;

  void execute() override;

 private:
  const std::string& uid() const;
  void onListArrived();
  void request();
  void onTimeOut();
  /// False when the player has already been told that the visit failed.
  bool endWaiting();
  void onFailed();
  void onArrived(const ServerCallSignal& reply);
  /// Null when the data makes no house.
  Ref<Map> buildMap(const VisitedHouse& host);
  void show(Map* built, const FriendData& host);
  void greetFriend(const FriendData& host, bool isPrize);

  void startHelpChecks();
  void stopHelpChecks();
  void checkHelp();
  /// False when no thing is free for that kind of care.
  bool mark(ItemCareType type);

  Inject<FriendEvent> event{this};
  Inject<PlayerModel> player{this};
  Inject<WorldPart> world{this};
  Inject<MessageBus> messageBus{this};
  Weak<LoadingPopup> loading;
  Weak<Map> map;
  Weak<FriendItemsModel> items;
  bool timedOut = false;
};

class VisitDefaultFriendCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  void visit();

  Inject<MessageBus> messageBus{this};
};

class GoHomeCommand final : public SocialCommand {
 public:
  void execute() override;

 private:
  Inject<WorldPart> world{this};
};

}  // namespace velmora
