// The monitors that count friends: those made, those visited and those helped.
#pragma once

#include "config/ItemCareType.h"
#include "missions/monitors/MissionMonitorBase.h"

namespace velmora {

class FriendsModel;
class GameDataManager;
class PlayerModel;

/// Its progress is the number of friends besides the default one.
class AddFriendMissionMonitor final : public SingleMissionMonitor {
  void watch() override;
  void recount();

  Inject<FriendsModel> friends{this};
  Inject<PlayerModel> player{this};
};

/// Counts each friend once, by a log of them in a flag.
class FriendLogMonitor : public SingleMissionMonitor {
 protected:
  FriendLogMonitor(std::string_view flag, std::string_view traceTag) : flag(flag), traceTag(traceTag) {}

  void countFriend(const std::string& uid);

  const std::string_view flag;
  Inject<GameDataManager> saved{this};

 private:
  const std::string_view traceTag;
};

/// Its log lasts as long as the mission.
class VisitFriendMissionMonitor final : public FriendLogMonitor {
 public:
  VisitFriendMissionMonitor();

 private:
  void watch() override;
};

/// Its logs are never cleared: a friend counts once for each kind of care in the whole game.
class FriendItemCareMonitor final : public FriendLogMonitor {
 public:
  explicit FriendItemCareMonitor(ItemCareType careType);

 private:
  void watch() override;

  Inject<FriendsModel> friends{this};
  ItemCareType careType;
};

}  // namespace velmora
