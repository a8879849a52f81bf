/*
 * Keeps the players around this one in separate lists and turns server replies into them.
 * refreshFriendsList raises a flag and a signal; the reply comes back through fillFriendsList,
 * which lowers the flag, takes over the new list and tells the listeners. Help records live apart
 * from the friends, in a map by uid, and the help limits are worked out from that map. encode
 * writes the map, the visit count and the ids of the suggestions, while the friends themselves are
 * left out.
 */
#include "social/friends/FriendsModel.h"

#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "platform/extensions/Facebook.h"
#include "platform/wire/SavedRecords.h"
#include "shell/Game.h"

namespace velmora {
namespace {

struct VisitReward {
  int coin;
  int exp;
};

constexpr VisitReward VISIT_REWARD{100, 10};
constexpr VisitReward FIRST_VISIT_REWARD{500, 50};
constexpr std::size_t MAX_PENDING_MARKS = 3;

// The pointer to member picks coins or experience, so both rewards share one formula. The product
// is cut to a whole number last: with a VIP multiplier of 1.5, a first visit gives 500 * 1.5 = 750
// coins, and with 1.25 a later one gives 10 * 1.25 = 12.5, so 12 experience.
int visitReward(int VisitReward::*amount, bool isNew, bool isVIP) {
  return truncateToInt((isNew ? FIRST_VISIT_REWARD : VISIT_REWARD).*amount * (isVIP ? Config::VIP().visitPrize() : 1));
}

/// `lastVisit` holds for the records that name none.
auto readList(const Json& records, std::int64_t lastVisit) {
  auto list = std::make_shared<std::vector<Ref<FriendData>>>();
  for (const Json& record : json::elements(records)) {
    const auto& data = list->emplace_back(make<FriendData>());
    // Has to come before merge, so that a visit time in the record itself replaces this one.
    data->setLastVisit(lastVisit);
    data->merge(record);
  }
  // Descending order on the pair puts true before false, so the default friend leads whatever its
  // home is worth. Homes of equal value stay in the order in which the server sent them.
  std::ranges::stable_sort(*list, std::greater(),
                           [](const auto& data) { return std::pair(data->isDefault(), data->homeValue()); });
  return list;
}

using saved::FriendsSection;

/// One of the player's friends on the social network.
struct FBFriendRecord {
  Json installed;
  std::string id;
  Json name;

  void fields(auto&& field) {
    field("installed", installed);
    field("id", id);
    field("name", name);
  }
};

// Linear search by one getter of the data. A list that has not arrived gives null just like a
// missing player. The pointer is borrowed from the list, so a caller that keeps it must take its
// own share.
template <class Value, class Getter>
FriendData* findIn(const FriendList& list, const Value& value, Getter getter) {
  if (!list) return nullptr;
  const auto found = std::ranges::find(*list, value, getter);
  return found != list->end() ? found->get() : nullptr;
}

}  // namespace

void FriendsModel::fill(const Json& section) {
  const auto saved = json::read<FriendsSection>(section);
  // A section without an array of suggestions leaves the present ones alone.
  fillSuggestFriends(saved.suggests);
  for (const auto& [uid, record] : saved.nativeData) nativeData[uid].merge(record);
  _visitTimes = saved.visitTimes;
}

Json FriendsModel::encode() const {
  FriendsSection section{.visitTimes = _visitTimes};
  // No list means that no suggestions have come, and the section then keeps its default. The two
  // ids are enough here; other card data is not saved.
  if (suggests) {
    section.suggests = Json::array();
    for (const auto& data : *suggests) section.suggests.push_back({{"uid", data->uid()}, {"ucode", data->ucode()}});
  }
  for (const auto& [uid, record] : nativeData) section.nativeData[uid] = record.encode();
  return json::write(section);
}

void FriendsModel::refreshFriendsList() {
  _isLoadingFriendslist = true;
  refreshFriendsListSignal.dispatch();
}

void FriendsModel::fillFriendsList(const Json& records) {
  // Lowered even when the reply holds no array, or the panel would go on waiting after a failed
  // answer. The old list stays in that case.
  _isLoadingFriendslist = false;
  if (records.is_array()) {
    friends = readList(records, 0);
    // Assigning an empty record drops the marks and help counts held for that friend, and gives
    // new friends the entry that addCareItem and careItem insist on. Records of players outside
    // the list are kept.
    for (const auto& data : *friends) nativeData[data->uid()] = {};
  }
  friendsDataUpdateSignal.dispatch();
}

void FriendsModel::removeFriend(const std::string& uid) {
  // Erases in place and sends no signal. An unknown uid looks up as null, which matches no entry,
  // so nothing happens.
  if (friends) std::erase(*friends, getFriendDataByUid(uid));
}

FriendData* FriendsModel::defaultFriendData() const { return findIn(friends, true, &FriendData::isDefault); }

FriendData* FriendsModel::getFriendDataByUid(const std::string& uid) const {
  return findIn(friends, uid, &FriendData::uid);
}

bool FriendsModel::isFriendByUcode(const std::string& ucode) const {
  return findIn(friends, ucode, &FriendData::ucode) != nullptr;
}

bool FriendsModel::isFriendByConnectId(const std::string& connectId) const {
  return findIn(friends, connectId, &FriendData::connectId) != nullptr;
}

// A visit to a stranger pays nothing, so their cards are made to look visited.
void FriendsModel::fillSuggestFriends(const Json& records) {
  if (records.is_array()) suggests = readList(records, Game::now());
}

FriendData* FriendsModel::getSuggestFriendByUid(const std::string& uid) const {
  return findIn(suggests, uid, &FriendData::uid);
}

void FriendsModel::fillFBFriends(const Json& entries) {
  const int trace = Tracer::add("[FriendsModel/fillFBFriends]");
  // Creates an empty list even if nobody qualifies, which keeps "answered with none" apart from
  // "not answered yet".
  fbFriends.emplace();
  for (const FBFriendRecord& entry : json::read<std::vector<FBFriendRecord>>(entries)) {
    const Json& installed = entry.installed;
    const std::string& id = entry.id;
    const auto name = readPlayerName(entry.name);
    // Written before the filter, so the trace also shows the entries that are passed over.
    Tracer::appendTo(trace, escapeMarkup(join({json::toText(installed), id, name}, ",")));
    // People already on the friends list are left out by their connect id, so the result depends
    // on the list held at this moment. Without one, nobody is left out.
    if (json::isOne(installed) && !isFriendByConnectId(id))
      fbFriends->push_back({id, name, Facebook::pictureUrl(Config::HOST().graphHost(), id)});
  }
  fbFriendsRefreshSignal.dispatch();
}

void FriendsModel::visitFriend(const std::string& uid) {
  if (FriendData* data = getFriendDataByUid(uid)) data->setLastVisit(Game::now());
  // Counts visits to strangers and repeated visits too; only the time stamp needs a friend.
  ++_visitTimes;
}

int FriendsModel::getVisitRewardCoin(bool isNew, bool isVIP) { return visitReward(&VisitReward::coin, isNew, isVIP); }

int FriendsModel::getVisitRewardExp(bool isNew, bool isVIP) { return visitReward(&VisitReward::exp, isNew, isVIP); }

const FriendNativeData* FriendsModel::getCareData(const std::string& uid) const {
  const auto found = nativeData.find(uid);
  return found != nativeData.end() ? &found->second : nullptr;
}

// The limit on helps covers all records together and is checked first; the other three conditions
// concern this friend alone. A player without a record has no marks or helps to count and passes.
// With a last trigger at 1000, the answer is no at 1059 and may be yes from 1060.
bool FriendsModel::checkIfCanCare(const std::string& uid) const {
  int helps = 0;
  for (const auto& [anyUid, record] : nativeData) helps += record.careTimes;
  if (helps >= HomeCareConfig::TOTAL_MAX_CARE_ITEMS) return false;

  const FriendNativeData* record = getCareData(uid);
  return record == nullptr || (record->careItemArray.size() < MAX_PENDING_MARKS &&
                               record->careTimes < HomeCareConfig::ONE_FRIEND_MAX_CARE_ITEMS &&
                               Game::now() - record->lastTriggerTime >= CARE_TIME);
}

void FriendsModel::addCareItem(const std::string& uid, ItemCareType type) {
  // Indexing the map would create a record for a stranger, and encode would then save it.
  if (!nativeData.contains(uid)) return;
  nativeData[uid].addCare(type, Game::now());
  save();
}

void FriendsModel::careItem(const std::string& uid, ItemCareType type) {
  if (!nativeData.contains(uid)) return;
  nativeData[uid].care(type);
  save();
}

void FriendsModel::clearCareTimes() {
  // The records stay in the map, so friends can still be given marks afterwards. Unlike
  // addCareItem and careItem, this does not call save.
  for (auto& [uid, record] : nativeData) record.clearTimes();
  _visitTimes = 0;
}

}  // namespace velmora
