#include "server/Users.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/wire/SavedData.h"
#include "server/InviteCodes.h"
#include "server/JsonScanner.h"
#include "server/Mails.h"
#include "server/Messages.h"

namespace velmora::server::users {
namespace {

constexpr std::int64_t DAY_SECONDS = 86'400;
constexpr int MAX_DEVICES = 5;

/// A record that the game would not read whole would refuse every later save of its player.
void requireWhole(const saved::Verdict& verdict) {
  if (verdict.whole()) return;
  throw Refusal{Code::MALFORMED, std::string(verdict.reason())};
}

void storeRecord(const Call& call, const Json& record) {
  call.db.change("UPDATE accounts SET record = ?2, seen = ?3 WHERE uid = ?1",
                 {call.me.uid, json::dump(record), call.now});
}

void remember(const Call& call, const Json& record) {
  Json copy = record;
  requireWhole(saved::checkPlayer(copy, call.seed.rules));
  storeRecord(call, record);
}

bool isFullyUsed(const Call& call, const std::string& connectId) {
  return call.seed.neighbour(connectId) != nullptr ||
         call.db.number("SELECT count(*) FROM accounts WHERE connect_id = ?1 AND uid <> ?2",
                        {connectId, call.me.uid}) >= MAX_DEVICES;
}

/// Both a connect call and a player record carry these two keys.
void storeConnection(const Call& call, const Json& source) {
  const Json& name = json::at(json::at(source, "connectData"), "name");
  call.db.change("UPDATE accounts SET connect_id = ?2, name = substr(?3, 1, 40) WHERE uid = ?1",
                 {call.me.uid, Call::shortText(json::at(source, "connectId")), json::toText(name)});
}

/// A player who connected through another server, or before the database was lost, is not asked to connect again.
void adoptConnection(const Call& call, const Json& record) {
  const auto connectId = json::toText(json::at(record, "connectId"));
  if (call.me.connectId.empty() && !connectId.empty() && !isFullyUsed(call, connectId)) storeConnection(call, record);
}

Json vipState(const Call& call) {
  if (!call.isVip(call.me)) return {{"vipStatus", false}};
  const auto end = LocalTime::fromSeconds(call.me.vipUntil);
  return {{"vipStatus", true},
          {"vipDays", (call.me.vipUntil - call.now + DAY_SECONDS - 1) / DAY_SECONDS},
          {"vipExpire", fmt::format("{}-{:02}-{:02}", end.year, end.month, end.day)}};
}

Json standing(const Call& call) { return {{"status", 0}, {"ucode", call.me.ucode}, {"mails", mails::unopened(call)}}; }

int levelOf(const Json& user) { return json::toInt(json::at(user, "level")); }

}  // namespace

Json login(Call& call) {
  const Json& record = json::at(call.data, "user");
  remember(call, record);
  adoptConnection(call, record);

  Json reply = standing(call);
  reply.update(vipState(call));
  reply.update({{"appVersion", call.seed.appVersion},
                {"message", messages::unreadCount(call)},
                {"inviteCode", call.me.inviteCode},
                {"laterItems", call.seed.laterItems},
                {"discounts", call.seed.discounts}});
  if (Json prize = inviteCodes::waitingPrize(call); !prize.is_null()) reply["invitePrize"] = std::move(prize);
  if (Json user = call.savedUser(call.me); !user.is_null()) reply["user"] = std::move(user);
  return reply;
}

Json save(Call& call) {
  // The game always sends all of its user data, and the copy kept is what the next login offers back as a home.
  Json kept = call.data;
  if (kept.is_object()) kept.erase("forceSave");
  Json copy = kept;
  requireWhole(saved::check(copy, call.seed.rules));
  storeRecord(call, json::at(call.data, "user"));
  // The next login offers the further advanced copy back; it goes only when the player has decided against it.
  require(call.flag("forceSave") || levelOf(json::at(call.data, "user")) >= levelOf(call.savedUser(call.me)),
          Code::OUTDATED_SAVE);
  call.db.change("REPLACE INTO saves (uid, data) VALUES (?1, ?2)", {call.me.uid, json::dump(kept)});
  return standing(call);
}

Json load(Call& call) {
  const Account owner = call.account(call.text("uid"));
  const bool samePerson = !owner.connectId.empty() && owner.connectId == call.me.connectId;
  require(owner.uid == call.me.uid || samePerson, Code::FORBIDDEN);
  call.stored = call.savedText(owner);
  require(call.stored.has_value(), Code::NOT_FOUND);

  // The save may be older than the account's code and its connection.
  Json user = {{"uid", owner.uid}, {"ucode", owner.ucode}};
  if (samePerson) {
    user.update({{"connectId", owner.connectId}, {"connectData", call.connectData(owner)}});
    user["connectData"]["type"] = "fb";
  }
  return user;
}

std::string loaded(const std::string& stored, const Json& answered) {
  std::vector<MemberText> members;
  for (const auto& member : answered.items()) members.emplace_back(member.key(), json::dump(member.value()));
  if (auto made = withMembers(stored, "user", members)) return std::move(*made);
  // Only a save stored by an older server can be of another shape.
  Json house = json::parse(stored).value_or(Json());
  require(house.is_object(), Code::NOT_FOUND);
  house["user"].update(answered);
  return json::dump(house);
}

Json buyVip(Call& call) {
  const int days = json::toInt(json::at(call.data, "days"));
  require(call.seed.vipDays.contains(days), Code::MALFORMED);
  call.me.vipUntil = std::max(call.me.vipUntil, call.now) + days * DAY_SECONDS;
  call.db.change("UPDATE accounts SET vip_until = ?2 WHERE uid = ?1", {call.me.uid, call.me.vipUntil});
  return vipState(call);
}

Json connect(Call& call) {
  const auto connectId = call.text("connectId");
  require(!connectId.empty(), Code::MALFORMED);
  require(!isFullyUsed(call, connectId), Code::MAX_CONNECT_DEVICE);
  storeConnection(call, call.data);

  const auto other = call.findAccount(
      call.db.value("SELECT uid FROM accounts JOIN saves USING (uid) WHERE connect_id = ?1 AND uid <> ?2 "
                    "ORDER BY seen DESC",
                    {connectId, call.me.uid}));
  if (!other) return Json::object();
  Json record = call.savedUser(*other);
  record["uid"] = other->uid;
  return {{"existAccount", std::move(record)}};
}

Json disconnect(Call& call) {
  call.db.change("UPDATE accounts SET connect_id = '' WHERE uid = ?1", {call.me.uid});
  return Json::object();
}

}  // namespace velmora::server::users
