/*
 * Answers the calls about friends and visits from the database and the neighbours of the seed. A
 * friendship made between two accounts is a pair of rows, while a default neighbour counts as a
 * friend without any. An invitation to a player waits as a message until accept() consumes it, and
 * befriend() writes the friendship both for accept() and for neighbours, who are befriended at
 * once. visit() leaves the host's save as text in call.stored, and visited() copies the house from
 * such a text into the reply.
 */
#include "server/Friends.h"

#include "platform/core/Clock.h"
#include "server/JsonScanner.h"
#include "server/Messages.h"

namespace velmora::server::friends {
namespace {

bool isDefault(const Account& account) { return account.neighbour != nullptr && account.neighbour->isDefault; }

/// What anybody may know of a player.
Json describe(const Call& call, const Account& account) {
  Json record = {{"uid", account.uid},
                 {"ucode", account.ucode},
                 {"version", json::toText(json::at(account.record, "version"), call.seed.appVersion)},
                 {"isDefault", isDefault(account)},
                 {"isvip", call.isVip(account)},
                 {"connectId", account.connectId},
                 {"connectData", call.connectData(account)}};
  for (const char* key : {"homeValue", "level", "socialLevel", "socialExp"})
    record[key] = json::toInt(json::at(account.record, key));
  return record;
}

/// Only visits that were paid are recorded, and they outlast the friendship, so that no day is paid twice.
std::int64_t lastVisit(const Call& call, const Account& host) {
  return json::toInt64(
      call.db.value("SELECT time FROM visits WHERE visitor = ?1 AND host = ?2", {call.me.uid, host.uid}));
}

bool hasRoom(const Call& call, const Account& account) {
  if (account.neighbour != nullptr) return true;
  // The default friend has no row, so one is added for it. Were the limit 50, a player with 48
  // rows would count as 49 and have room, and one with 49 rows would not.
  const int withDefaultFriend = call.db.number("SELECT count(*) + 1 FROM friendships WHERE uid = ?1", {account.uid});
  return withDefaultFriend < (call.isVip(account) ? call.seed.vipMaxFriends : call.seed.maxFriends);
}

// The other side is checked first, so when both lists are full the caller gets TARGET_MAX_FRIEND.
void requireRoom(const Call& call, const Account& other) {
  require(hasRoom(call, other), Code::TARGET_MAX_FRIEND);
  require(hasRoom(call, call.me), Code::FORBIDDEN);
}

// The caller has to check isFriend() and the room first, as nothing here does.
void befriend(const Call& call, const Account& inviter, const Account& invited) {
  call.db.change("INSERT INTO friendships VALUES (?1, ?2), (?2, ?1)", {inviter.uid, invited.uid});
  // This is the invitation in the other direction. When two players have invited each other,
  // accepting one must not leave the other waiting for an answer.
  messages::withdraw(call, {messages::INVITE, invited, inviter});
  messages::send(call, {messages::ACCEPTED, invited, inviter});
}

Account invitedPlayer(const Call& call) {
  if (json::has(call.data, "ucode"))
    return call.account(call.db.value("SELECT uid FROM accounts WHERE ucode = trim(?1)", {call.text("ucode")}));

  // Several accounts may share a connect id. The one seen last comes first, and value() takes the
  // first row.
  auto found = call.findAccount(
      call.db.value("SELECT uid FROM accounts WHERE connect_id = ?1 ORDER BY seen DESC", {call.text("connectId")}));
  require(found.has_value(), Code::USER_NOT_CONNECT);
  return std::move(*found);
}

bool grantVisitPrize(const Call& call, const Account& host) {
  if (!call.flag("first") || !isFriend(call, host)) return false;
  // Calendar days are compared, not 24 hours: a prize paid just before midnight can be followed by
  // another just after it. A recorded day later than today also refuses, so setting the clock back
  // pays nothing.
  if (LocalTime::fromSeconds(lastVisit(call, host)).dayNumber() >= call.today()) return false;
  call.db.change("REPLACE INTO visits VALUES (?1, ?2, ?3)", {call.me.uid, host.uid, call.now});
  messages::send(call, {messages::VISIT, call.me, host});
  return true;
}

}  // namespace

// The row is looked up from the caller's side alone, which is enough because befriend() writes
// both directions and remove() deletes both.
bool isFriend(const Call& call, const Account& other) {
  return isDefault(other) ||
         call.db.number("SELECT 1 FROM friendships WHERE uid = ?1 AND friend = ?2", {call.me.uid, other.uid}) == 1;
}

Json list(Call& call) {
  Json records = Json::array();
  const auto add = [&](const Json& uid) {
    // A uid whose account is not found is left out instead of failing the whole list.
    if (const auto account = call.findAccount(uid))
      records.emplace_back(describe(call, *account))["lastVisit"] = lastVisit(call, *account);
  };
  for (const Neighbour& neighbour : call.seed.neighbours) {
    if (neighbour.isDefault) add(neighbour.uid);
  }
  for (const Json& row : call.db.rows("SELECT friend FROM friendships WHERE uid = ?1", {call.me.uid})) add(row[0]);
  return {{"friends", std::move(records)}};
}

Json suggest(Call& call) {
  Json records = Json::array();
  for (const Neighbour& neighbour : call.seed.neighbours) {
    // Default neighbours drop out here as well, since isFriend() holds for them without a row.
    if (const Account account = call.account(neighbour.uid); !isFriend(call, account))
      records.push_back(describe(call, account));
  }
  return {{"suggest", std::move(records)}};
}

Json invite(Call& call) {
  const Account invited = invitedPlayer(call);
  require(invited.uid != call.me.uid, Code::SAME_ACCOUNT);
  require(!invited.connectId.empty(), Code::USER_NOT_CONNECT);
  // Two accounts with different uids can still carry the same connect id, and these may not
  // befriend each other.
  require(invited.connectId != call.me.connectId, Code::SAME_ACCOUNT);
  // Inviting a friend again succeeds without a message. It comes before the room check, so a full
  // list does not turn the repeat into an error.
  if (isFriend(call, invited)) return Json::object();

  requireRoom(call, invited);
  if (invited.neighbour != nullptr) {
    // A neighbour cannot answer a message, and send() would drop it, so the friendship is made at
    // once.
    befriend(call, call.me, invited);
  } else {
    messages::send(call, {messages::INVITE, call.me, invited});
  }
  return Json::object();
}

Json accept(Call& call) {
  // The invitation is consumed whether it is accepted or declined. If there turns out to be no
  // room, the refusal undoes that too and the invitation can be answered later.
  const Account inviter = messages::answer(call, {messages::INVITE}).sender;
  if (call.flag("stat") && !isFriend(call, inviter)) {
    requireRoom(call, inviter);
    befriend(call, inviter, call.me);
  }
  return Json::object();
}

Json remove(Call& call) {
  const Account other = call.account(call.text("fuid"));
  require(!isDefault(other), Code::FORBIDDEN);
  // One statement deletes both directions. Without a friendship it deletes nothing, and the call
  // still succeeds.
  call.db.change("DELETE FROM friendships WHERE (uid, friend) IN (VALUES (?1, ?2), (?2, ?1))",
                 {call.me.uid, other.uid});
  // Their visit buttons would lead nowhere now.
  for (const auto type : {messages::VISIT, messages::ACCEPTED}) {
    messages::withdraw(call, {type, call.me, other});
    messages::withdraw(call, {type, other, call.me});
  }
  return Json::object();
}

Json visit(Call& call) {
  const Account host = call.account(call.text("fuid"));
  require(host.neighbour != nullptr || isFriend(call, host), Code::FORBIDDEN);

  // A player who has never left the game has not saved yet.
  call.stored = call.savedText(host);
  if (!call.stored) call.stored = json::dump(call.seed.initialUserData);
  return {{"friend", {{"user", describe(call, host)}}}, {"isPrize", grantVisitPrize(call, host)}};
}

std::string visited(const std::string& stored, const Json& answered) {
  // The empty objects stay for whatever the save lacks. A save of {"coins":5,"houses":{"1":2}}
  // gives {"1":2} for houses and {} for the other two.
  std::vector<MemberText> house = {{"houses", "{}"}, {"residents", "{}"}, {"items", "{}"}};
  JsonScanner scanner([&](const JsonScanner::Member& member) {
    // The offsets count from the start of the stored text, so the values are cut out as they
    // stand, without parsing the save. A repeated key leaves its last value.
    for (auto& [key, text] : house)
      if (member.key == key) text = stored.substr(member.valueBegin, member.end - member.valueBegin);
  });
  scanner.read(stored);
  const auto reply = json::dump(answered);
  return withMembers(reply, "friend", house).value_or(reply);
}

}  // namespace velmora::server::friends
