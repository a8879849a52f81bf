/*
 * Moves parts between friends as messages and counts what each sender does per day in gift_log.
 * Gifts, requests and answers pass through sendCounted(), which checks both limits before it logs
 * and sends. A refusal partway through a call relies on the caller's transaction to take back the
 * rows already written.
 */
#include "server/Gifts.h"

#include "server/Friends.h"
#include "server/Messages.h"

namespace velmora::server::gifts {
namespace {

constexpr int DAILY_TOTAL = 10;
constexpr int DAILY_PER_FRIEND = 1;
constexpr int VIP_DAILY_PER_FRIEND = 3;
constexpr std::size_t MAX_ASKED_AT_ONCE = 5;

/// Gifts and answers share one daily total, and requests have their own.
void requireDailyTotal(const Call& call, bool asking) {
  // The inner comparison gives 1 for requests and 0 for the rest, so comparing it with the flag
  // counts either requests alone or gifts and answers together.
  const int used = call.db.number("SELECT count(*) FROM gift_log WHERE sender = ?1 AND day = ?2 AND (type = ?3) = ?4",
                                  {call.me.uid, call.today(), messages::ASK_GIFT, asking});
  const double factor = !asking && call.isVip(call.me) ? call.seed.vipGiftFactor : 1;
  // The limit is rounded down. A factor of 1.25 makes 12.5, so 12 gifts pass and the thirteenth is
  // refused with 12 used.
  require(used < static_cast<int>(DAILY_TOTAL * factor), asking ? Code::MAX_ASK : Code::MAX_SEND);
}

/// Counted for each type apart: the game does not count answers, and would leave a gift refused for one unexplained.
void requireFriendsShare(const Call& call, std::string_view type, const Account& recipient) {
  const int used =
      call.db.number("SELECT count(*) FROM gift_log WHERE sender = ?1 AND day = ?2 AND type = ?3 AND recipient = ?4",
                     {call.me.uid, call.today(), type, recipient.uid});
  require(used < (call.isVip(call.me) ? VIP_DAILY_PER_FRIEND : DAILY_PER_FRIEND), Code::DAILY_REPEAT_GIFT);
}

void sendCounted(const Call& call, std::string_view type, const Account& recipient, const std::string& part) {
  // Rows of earlier days no longer count towards a limit, so the sender's old ones are cleared
  // here. Today's must stay.
  call.db.change("DELETE FROM gift_log WHERE sender = ?1 AND day < ?2", {call.me.uid, call.today()});
  requireDailyTotal(call, type == messages::ASK_GIFT);
  requireFriendsShare(call, type, recipient);
  // Logged after the checks, which therefore see only what was sent before. With a share of 1, the
  // first finds 0 used and passes, and the second finds 1.
  call.db.change("INSERT INTO gift_log VALUES (?1, ?2, ?3, ?4)", {call.me.uid, call.today(), type, recipient.uid});
  messages::send(call, {type, call.me, recipient, part});
}

std::string namedPart(const Call& call) {
  auto part = call.text("part");
  require(call.seed.parts.contains(part), Code::MALFORMED);
  return part;
}

std::vector<Account> namedFriends(const Call& call, std::size_t most) {
  const auto uids = call.texts("fuids");
  require(uids.size() <= most, Code::MALFORMED);
  std::vector<Account> named;
  // A uid given twice stays in the list twice, and sendCounted() then counts both against that
  // friend's share.
  for (const auto& uid : uids) require(friends::isFriend(call, named.emplace_back(call.account(uid))), Code::FORBIDDEN);
  return named;
}

}  // namespace

Json give(Call& call) {
  sendCounted(call, messages::GIVE_GIFT, namedFriends(call, 1).front(), namedPart(call));
  return Json::object();
}

Json ask(Call& call) {
  const auto part = namedPart(call);
  for (const Account& asked : namedFriends(call, MAX_ASKED_AT_ONCE)) {
    sendCounted(call, messages::ASK_GIFT, asked, part);
    // A neighbour answers at once. This goes straight to send() and so uses up none of the limits,
    // though the request itself was counted.
    if (asked.neighbour != nullptr) messages::send(call, {messages::ANSWER_GIFT, asked, call.me, part});
  }
  return Json::object();
}

Json answer(Call& call) {
  const auto request = messages::answer(call, {messages::ASK_GIFT});
  // The answer carries the part that was asked for, not one the caller names. When a limit refuses
  // it, the request comes back with the rollback.
  if (call.flag("stat")) sendCounted(call, messages::ANSWER_GIFT, request.sender, request.part);
  return Json::object();
}

Json take(Call& call) {
  // Removing the message is what lets a gift be taken once: a second call with its id finds no row
  // and gets NOT_FOUND.
  messages::answer(call, {messages::GIVE_GIFT, messages::ANSWER_GIFT});
  return Json::object();
}

}  // namespace velmora::server::gifts
