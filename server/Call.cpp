/*
 * Gives handlers the checked values of a request and one view of two kinds of account: players,
 * whose data comes from the database, and neighbours, whose name, record and save come from the
 * seed. `enrol` has to make the row before `account` can find it, for neighbours too, since their
 * codes are kept there. The caller's own account goes into `me`, which later lookups use for the
 * language of names.
 */
#include "server/Call.h"

#include "platform/core/Clock.h"
#include "platform/io/Encoding.h"
#include "server/JsonScanner.h"
#include "server/Secret.h"

namespace velmora::server {
namespace {

// Counts bytes, not characters: 42 characters of three UTF-8 bytes make 126 and pass, 43 make 129
// and are refused.
constexpr std::size_t MAX_TEXT_BYTES = 128;
constexpr int UCODE_LENGTH = 7;
constexpr int INVITE_CODE_LENGTH = 6;
// Players read these codes out and type them, so look-alikes are left out.
constexpr std::string_view UCODE_ALPHABET = "123456789";
// 23 signs in 6 places give 148,035,889 codes, and the 9 digits in 7 places above give 4,782,969,
// so a draw can hit a code that is taken; `enrol` then draws again.
constexpr std::string_view INVITE_CODE_ALPHABET = "ACDEFHJKLMNPRTUVWXY3479";

std::string nameIn(const Neighbour& neighbour, const std::string& locale) {
  const auto found = neighbour.name.find(locale);
  return found != neighbour.name.end() ? found->second : neighbour.name.at("en_US");
}

}  // namespace

std::string Call::shortText(const Json& value) {
  auto text = json::toText(value);
  require((value.is_string() || value.is_number()) && text.size() <= MAX_TEXT_BYTES, Code::MALFORMED);
  return text;
}

std::vector<std::string> Call::texts(std::string_view key) const {
  std::vector<std::string> all;
  for (const Json& element : json::elements(json::at(data, key))) all.push_back(shortText(element));
  require(!all.empty(), Code::MALFORMED);
  return all;
}

int Call::today() const { return LocalTime::fromSeconds(now).dayNumber(); }

bool Call::isVip(const Account& account) const {
  // A player's time is over in the very second that `vipUntil` names.
  return account.neighbour != nullptr ? account.neighbour->isVip : account.vipUntil > now;
}

std::optional<Account> Call::findAccount(const Json& uid) const {
  if (!uid.is_string()) return std::nullopt;
  const auto rows =
      db.rows("SELECT ucode, invite_code, connect_id, name, vip_until, record FROM accounts WHERE uid = ?1", {uid});
  if (rows.empty()) return std::nullopt;

  const Json& row = rows.front();
  Account found{.uid = json::toText(uid),
                .ucode = json::toText(row[0]),
                .inviteCode = json::toText(row[1]),
                .connectId = json::toText(row[2]),
                .name = json::toText(row[3]),
                .vipUntil = json::toInt64(row[4]),
                .record = json::parse(json::toText(row[5])).value_or(Json())};
  found.neighbour = seed.neighbour(found.uid);
  if (found.neighbour != nullptr) {
    found.connectId = found.uid;
    // In the caller's language, not the neighbour's, so `me` has to be filled before a neighbour
    // is looked up.
    found.name = nameIn(*found.neighbour, json::toText(json::at(me.record, "locale")));
    found.record = json::at(found.neighbour->userData, "user");
  }
  return found;
}

Account Call::account(const Json& uid) const {
  auto found = findAccount(uid);
  require(found.has_value(), Code::USER_NOT_EXIST);
  return std::move(*found);
}

std::optional<std::string> Call::savedText(const Account& account) const {
  if (account.neighbour != nullptr) return json::dump(account.neighbour->userData);
  Json text = db.value("SELECT data FROM saves WHERE uid = ?1", {account.uid});
  if (!text.is_string()) return std::nullopt;
  return std::move(text.get_ref<std::string&>());
}

Json Call::savedUser(const Account& account) const {
  // Answered here because `savedText` would write the seed's data out as text, only for it to be
  // parsed again.
  if (account.neighbour != nullptr) return json::at(account.neighbour->userData, "user");
  const auto text = savedText(account);
  const auto user = text ? memberText(*text, "user") : std::nullopt;
  return user ? json::parse(*user).value_or(Json()) : Json();
}

Json Call::connectData(const Account& account) const {
  const auto& id = account.connectId.empty() ? account.ucode : account.connectId;
  return {{"name", account.name.empty() ? account.ucode : account.name},
          {"avatar", origin + "/" + percentEncode(id) + "/picture?type=normal"}};
}

// The insert is ignored when the uid or either code is taken, so the loop asks again whether the
// account exists. The wanted ucode gets one try: it is cleared after each round, and the next
// draws a random one along with a new invite code. An account that exists keeps its codes,
// whatever ucode is wanted.
void enrol(Database& db, const std::string& uid, const std::string& wantedUcode) {
  for (auto ucode = wantedUcode; db.number("SELECT 1 FROM accounts WHERE uid = ?1", {uid}) == 0; ucode.clear()) {
    if (ucode.empty()) ucode = randomText(UCODE_ALPHABET, UCODE_LENGTH);
    db.change("INSERT OR IGNORE INTO accounts (uid, ucode, invite_code) VALUES (?1, ?2, ?3)",
              {uid, ucode, randomText(INVITE_CODE_ALPHABET, INVITE_CODE_LENGTH)});
  }
}

}  // namespace velmora::server
