// The social state of one run: friends, suggested players and Facebook friends as the server last sent them, and the
// rules for visit rewards and help marks. It writes its section of the user data, but every run starts empty.
#pragma once

#include <map>
#include <optional>

#include "base/signals/Signal.h"
#include "shell/manager/BaseMonitorModel.h"
#include "social/friends/FriendData.h"

namespace velmora {

class FriendsModel final : public BaseMonitorModel {
 public:
  /// The seconds from a friend's last mark or help to the next mark.
  static constexpr int CARE_TIME = 60;
  static constexpr std::array CARE_TYPE_PRIORITY = {ItemCareType::CLEAN, ItemCareType::WATER, ItemCareType::FIX};
  static constexpr int MAX_VISIT_TIMES = 20;

  /// After every reply to a request for the list, also one that held none.
  Signal friendsDataUpdateSignal{this};
  /// A request for the list is wanted.
  Signal refreshFriendsListSignal{this};
  Signal fbFriendsRefreshSignal{this};

  /// Until the server has answered with suggestions.
  bool needRequestSuggests = true;

  std::string_view key() const override { return "friends"; }
  void fill(const Json& section) override;
  Json encode() const override;

  // --- The lists. The default friend comes first, and then the most valuable home. Lookups answer null for a stranger.

  FriendList friendsList() const { return friends; }
  bool isLoadingFriendslist() const { return _isLoadingFriendslist; }
  void refreshFriendsList();
  void fillFriendsList(const Json& records);
  void cancelLoading() { _isLoadingFriendslist = false; }
  void removeFriend(const std::string& uid);
  FriendData* defaultFriendData() const;
  FriendData* getFriendDataByUid(const std::string& uid) const;
  bool isFriend(const std::string& uid) const { return getFriendDataByUid(uid) != nullptr; }
  bool isFriendByUcode(const std::string& ucode) const;
  bool isFriendByConnectId(const std::string& connectId) const;

  const FriendList& suggestFriends() const { return suggests; }
  bool hasSuggestFriends() const { return suggests && !suggests->empty(); }
  void fillSuggestFriends(const Json& records);
  FriendData* getSuggestFriendByUid(const std::string& uid) const;

  /// Those who play the game and are no friends in it yet.
  const std::optional<std::vector<FBUserData>>& fbFriendsArray() const { return fbFriends; }
  void fillFBFriends(const Json& entries);

  // --- Visits

  /// Whose house is shown; empty at home.
  const std::string& visitFriendUid() const { return _visitFriendUid; }
  void setVisitFriendUid(std::string uid) { _visitFriendUid = std::move(uid); }
  int visitTimes() const { return _visitTimes; }
  void visitFriend(const std::string& uid);
  bool hasVisitReward() const { return _visitTimes <= MAX_VISIT_TIMES; }
  static int getVisitRewardCoin(bool isNew, bool isVIP);
  static int getVisitRewardExp(bool isNew, bool isVIP);

  // --- Help. Every new list renews its friends' records.

  const FriendNativeData* getCareData(const std::string& uid) const;
  /// Whether a new mark may appear at that friend's now.
  bool checkIfCanCare(const std::string& uid) const;
  void addCareItem(const std::string& uid, ItemCareType type);
  void careItem(const std::string& uid, ItemCareType type);
  /// For a new day: forgets the helps and the visits.
  void clearCareTimes();

 private:
  std::shared_ptr<std::vector<Ref<FriendData>>> friends;
  FriendList suggests;
  std::optional<std::vector<FBUserData>> fbFriends;
  std::map<std::string, FriendNativeData> nativeData;
  std::string _visitFriendUid;
  int _visitTimes = 0;
  bool _isLoadingFriendslist = false;
};

}  // namespace velmora
