/*
 * Turns friend events into mission progress. One monitor reads its figure afresh from the friends
 * list; the others pass a friend's id to a shared log, which lets only new ids advance the
 * condition. The log lives in a saved flag, so it is read and written back at each count.
 */
#include "missions/monitors/FriendMonitors.h"

#include <algorithm>

#include "base/tracer/Tracer.h"
#include "houseview/MapEvents.h"
#include "shell/manager/FlagDataName.h"
#include "shell/manager/GameDataManager.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "social/friends/FriendsModel.h"

namespace velmora {
namespace {

// Every type but CLEAN and FIX falls through to the water log, so a further type would share it.
std::string_view logOf(ItemCareType type) {
  if (type == ItemCareType::CLEAN) return FlagDataName::HELP_FRIEND_CLEAN_ITEM_LOG;
  return type == ItemCareType::FIX ? FlagDataName::HELP_FRIEND_FIX_ITEM_LOG : FlagDataName::HELP_FRIEND_WATER_ITEM_LOG;
}

}  // namespace

void AddFriendMissionMonitor::watch() {
  subscriptions.on(friends->friendsDataUpdateSignal, {this, &AddFriendMissionMonitor::recount});
  // The subscription above comes first, so that the answer to a refresh reaches recount(). Without
  // a list or a connection, the monitor just waits for the signal.
  if (friends->friendsList()) {
    recount();
  } else if (player->hasConnected()) {
    friends->refreshFriendsList();
  }
}

void AddFriendMissionMonitor::recount() {
  // One is taken off for the default friend. With a goal of 5, a list of 4 gives 3, an empty one 0
  // and one of 12 gives 5.
  if (const auto list = friends->friendsList())
    setProgress(std::min(std::max(static_cast<int>(list->size()) - 1, 0), condition().count));
}

void FriendLogMonitor::countFriend(const std::string& uid) {
  auto log = json::read<std::vector<std::string>>(saved->getFlag(flag));
  if (std::ranges::count(log, uid) > 0) return;
  log.push_back(uid);
  // Must precede countOne(), which may complete the mission and run the clean-up that clears a
  // visit log; saving afterwards would bring the old log back.
  saved->setFlag(flag, log);
  Tracer::add(std::string(traceTag), json::dump(log));
  countOne();
}

VisitFriendMissionMonitor::VisitFriendMissionMonitor()
    : FriendLogMonitor(FlagDataName::VISIT_FRIEND_LOG, "VisitFriend") {}

void VisitFriendMissionMonitor::watch() {
  if (saved->getFlag(flag).is_null()) saved->setFlag(flag, Json::array());
  subscriptions.on(messageBus, CommonMessage::VISIT_FRIEND_SUCCESSED,
                   {this, [this](const std::string* uid) { countFriend(*uid); }});
  subscriptions.atEnd([this] { saved->setFlag(flag, nullptr); });
}

FriendItemCareMonitor::FriendItemCareMonitor(ItemCareType careType)
    : FriendLogMonitor(logOf(careType), "CareItem"), careType(careType) {}

void FriendItemCareMonitor::watch() {
  const auto onHelp = [this](const ItemCareEvent* help) {
    if (help->careType == careType) countFriend(friends->visitFriendUid());
  };
  subscriptions.on(messageBus, CommonMessage::FRIEND_CARE_ITEM, {this, onHelp});
}

}  // namespace velmora
