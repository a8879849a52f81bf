/*
 * Keeps one row in redemptions for each code redeemed, holding who redeemed it, whose code it was
 * and whether the owner has claimed for it.
 */
#include "server/InviteCodes.h"

namespace velmora::server::inviteCodes {

Json waitingPrize(const Call& call) {
  const int players =
      call.db.number("SELECT count(*) FROM redemptions WHERE inviter = ?1 AND NOT claimed", {call.me.uid});
  // Three unclaimed players at 20 cash each give [3, 60].
  return players == 0 ? Json() : Json{players, players * call.seed.cashPerInvitedPlayer};
}

Json redeem(Call& call) {
  const auto inviter = call.findAccount(
      call.db.value("SELECT uid FROM accounts WHERE invite_code = upper(trim(?1))", {call.text("inviteCode")}));
  require(inviter && inviter->uid != call.me.uid, Code::CODE_ERROR);
  // An insert ignored because of an existing row changes 0 rows, and this becomes CODE_EXIST.
  require(call.db.change("INSERT OR IGNORE INTO redemptions (uid, inviter) VALUES (?1, ?2)",
                         {call.me.uid, inviter->uid}) == 1,
          Code::CODE_EXIST);
  return {{"friendUcode", inviter->ucode}};
}

Json claimPrize(Call& call) {
  const int count = json::toInt(json::at(call.data, "count"));
  require(count > 0, Code::MALFORMED);
  const int claimed = call.db.change(
      "UPDATE redemptions SET claimed = 1 WHERE uid IN "
      "(SELECT uid FROM redemptions WHERE inviter = ?1 AND NOT claimed LIMIT ?2)",
      {call.me.uid, count});
  // With 3 waiting and a count of 5, the update marks 3 and the refusal undoes them, so a claim is
  // met in full or not at all.
  require(claimed == count, Code::NOT_FOUND);
  return Json::object();
}

}  // namespace velmora::server::inviteCodes
