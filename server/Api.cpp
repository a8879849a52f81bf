#include "server/Api.h"

#include <fmt/format.h>

#include "platform/io/Files.h"
#include "platform/wire/CallName.h"
#include "server/Friends.h"
#include "server/Gifts.h"
#include "server/InviteCodes.h"
#include "server/Mails.h"
#include "server/Messages.h"
#include "server/Secret.h"
#include "server/Users.h"

namespace velmora::server {
namespace {

// Message ids are never used again, so that a late answer cannot hit a newer message.
constexpr auto SCHEMA = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    uid TEXT PRIMARY KEY, ucode TEXT UNIQUE, invite_code TEXT UNIQUE, connect_id TEXT DEFAULT '',
    name TEXT DEFAULT '', vip_until INTEGER DEFAULT 0, record TEXT DEFAULT '{}', seen INTEGER DEFAULT 0);
  CREATE TABLE IF NOT EXISTS saves (uid TEXT PRIMARY KEY, data TEXT);
  CREATE TABLE IF NOT EXISTS friendships (uid TEXT, friend TEXT, PRIMARY KEY (uid, friend));
  CREATE TABLE IF NOT EXISTS visits (visitor TEXT, host TEXT, time INTEGER, PRIMARY KEY (visitor, host));
  CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT, type TEXT, sender TEXT, recipient TEXT, part TEXT, created INTEGER,
    seen INTEGER DEFAULT 0);
  CREATE TABLE IF NOT EXISTS gift_log (sender TEXT, day INTEGER, type TEXT, recipient TEXT);
  CREATE TABLE IF NOT EXISTS opened_mails (uid TEXT, mail TEXT, PRIMARY KEY (uid, mail));
  CREATE TABLE IF NOT EXISTS redemptions (uid TEXT PRIMARY KEY, inviter TEXT, claimed INTEGER DEFAULT 0);
)";

/// For reports that the game makes and never asks about again.
Json acknowledge(Call&) { return Json::object(); }

struct Route {
  std::string_view path;
  Json (*handler)(Call&);
  /// The reply's text, from what the handler answered and what it took from the database as text.
  std::string (*compose)(const std::string& stored, const Json& answered) = nullptr;
};

constexpr Route ROUTES[] = {
    {CallName::LOGIN, users::login},
    {CallName::SAVE_DATA, users::save},
    {CallName::GET_USER_DATA, users::load, users::loaded},
    {CallName::SEND_LOG, acknowledge},
    {CallName::VIP, users::buyVip},
    {CallName::GOOGLE_PAY, acknowledge},
    {CallName::PAY_CONSUME, acknowledge},
    {CallName::CONNECT_PLATFORM, users::connect},
    {CallName::CANCEL_CONNECT, users::disconnect},
    {CallName::GET_FRIENDS_LIST, friends::list},
    {CallName::GET_SUGGEST_FRIENDS, friends::suggest},
    {CallName::ADD_NEW_FRIEND, friends::invite},
    {CallName::ACCEPT_FRIEND, friends::accept},
    {CallName::REMOVE_FRIEND, friends::remove},
    {CallName::VISIT_FRIEND, friends::visit, friends::visited},
    {CallName::VERIFY_INVITE_CODE, inviteCodes::redeem},
    {CallName::INVITE_PRIZE, inviteCodes::claimPrize},
    {CallName::GET_MESSAGES, messages::list},
    {CallName::SEND_GIFT, gifts::give},
    {CallName::REQUEST_GIFT, gifts::ask},
    {CallName::ANSWER_GIFT, gifts::answer},
    {CallName::RECIEVE_GIFT, gifts::take},
    {CallName::OPEN_MAIL, mails::open},
};

using Layout = std::map<std::string, std::vector<std::string>, std::less<>>;

/// The kind and the columns of each table and view, and the table of each index and trigger.
Layout layoutOf(Database& db) {
  Layout layout;
  for (const Json& object :
       db.rows("SELECT type, name, tbl_name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'", {})) {
    const auto type = json::toText(object[0]);
    auto& entry = layout[json::toText(object[1])];
    entry = {type, json::toText(object[2])};
    if (type != "table" && type != "view") continue;
    for (const Json& column : db.rows("SELECT name, type, pk FROM pragma_table_info(?1)", {object[1]}))
      entry.push_back(
          fmt::format("{} {} {}", json::toText(column[0]), json::toText(column[1]), json::toInt(column[2])));
  }
  return layout;
}

/// Whatever of the file bears the name of one of the schema's tables, or belongs to one, must be as in the schema: a
/// view in a table's place, or a trigger or an index of another's making, could refuse every write. What the schema
/// lacks is made.
bool hasOurLayout(Database& db) {
  static const Layout expected = [] {
    Database reference(":memory:");
    reference.runScript(SCHEMA);
    return layoutOf(reference);
  }();
  return std::ranges::all_of(layoutOf(db), [](const auto& object) {
    const auto ours = expected.find(object.first);
    if (ours != expected.end()) return ours->second == object.second;
    return !expected.contains(object.second.at(1));
  });
}

std::string problemWith(Database& db) {
  if (!db.isSound()) return "is damaged";
  if (!hasOurLayout(db)) return "has tables of another layout";
  return {};
}

/// A damaged file, or one of another layout, is set aside, so that the server goes on with a new one and the players
/// only lose their friends. A path that cannot hold a file is named, since nothing here can mend it.
Database openDatabase(const std::filesystem::path& file) {
  std::error_code missing;
  const auto status = std::filesystem::status(file, missing);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw std::runtime_error(fmt::format("{} cannot hold the database, since it is no file", file.string()));
  try {
    if (std::filesystem::exists(status)) {
      Database existing(file);
      const auto problem = problemWith(existing);
      if (problem.empty()) return existing;
      if (!setAside(file, "velmora-server", problem + " and a new database is started"))
        throw std::runtime_error("it " + problem + " and cannot be set aside");
      for (const char* suffix : {"-journal", "-wal", "-shm"})
        std::filesystem::remove(std::filesystem::path(file) += suffix, missing);
    }
    return Database(file);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("cannot keep the database in {}: {}", file.string(), error.what()));
  }
}

}  // namespace

Api::Api(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir, std::string signingSecret)
    : secret(std::move(signingSecret)), seed(contentDir), db(openDatabase(privateFolder(dataDir) / "velmora.db")) {
  db.transact([&] {
    db.runScript(SCHEMA);
    for (const Neighbour& neighbour : seed.neighbours) enrol(db, neighbour.uid, neighbour.ucode);
  });
}

std::string Api::handle(const Request& request) {
  const auto* route = std::ranges::find(ROUTES, request.path, &Route::path);
  require(route != std::end(ROUTES), Code::NOT_FOUND);
  const Json envelope = json::parse(request.envelope).value_or(Json());
  const auto uid = signer(request.path, envelope);

  Call call{.db = db, .seed = seed, .data = json::at(envelope, "data"), .now = request.now, .origin = request.origin};
  // A starting game asks for repairs to its save, in the name of the device. There never are any.
  if (route->handler == users::login && call.flag("isInit")) return json::dump(Json::object());

  Json reply;
  {
    const std::scoped_lock lock(databaseMutex);
    require(!stopped, Code::BUSY);
    db.transact([&] {
      enrol(db, uid);
      call.me = call.account(uid);
      reply = route->handler(call);
    });
  }
  return route->compose != nullptr && call.stored ? route->compose(*call.stored, reply) : json::dump(reply);
}

std::string Api::signer(const std::string& path, const Json& envelope) const {
  auto uid = Call::shortText(json::at(envelope, "uid"));
  require(isSignature(json::toText(json::at(envelope, "sig")), secret, uid, path,
                      Call::shortText(json::at(envelope, "key"))),
          Code::BAD_SIGNATURE);
  require(!uid.empty() && seed.neighbour(uid) == nullptr, Code::FORBIDDEN);
  return uid;
}

}  // namespace velmora::server
