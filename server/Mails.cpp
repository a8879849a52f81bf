/*
 * Offers the seed's mails to each player and records the opened ones per player in opened_mails.
 */
#include "server/Mails.h"

namespace velmora::server::mails {
namespace {

// Made text so that an id written as a number still matches the texts in calls.
std::string idOf(const Json& mail) { return json::toText(json::at(mail, "id")); }

}  // namespace

Json unopened(const Call& call) {
  Json waiting = Json::array();
  for (const Json& mail : json::elements(call.seed.mails)) {
    if (call.db.number("SELECT 1 FROM opened_mails WHERE uid = ?1 AND mail = ?2", {call.me.uid, idOf(mail)}) == 0)
      waiting.push_back(mail);
  }
  return waiting;
}

Json open(Call& call) {
  for (const auto& id : call.texts("mailIds")) {
    require(std::ranges::count(json::elements(call.seed.mails), id, idOf) > 0, Code::NOT_FOUND);
    // A mail opened before changes 0 rows and is refused, as is an id listed twice in one call.
    require(call.db.change("INSERT OR IGNORE INTO opened_mails VALUES (?1, ?2)", {call.me.uid, id}) == 1,
            Code::NOT_FOUND);
  }
  return Json::object();
}

}  // namespace velmora::server::mails
