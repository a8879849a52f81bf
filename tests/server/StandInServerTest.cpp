#include <atomic>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/wait.h>

#include "StandAlone.h"
#include "config/Config.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"
#include "platform/wire/SavedData.h"
#include "platform/wire/SavedRecords.h"
#include "server/Database.h"
#include "server/Secret.h"
#include "server/StandInServer.h"
#include "support/GameDriver.h"
#include "support/LoopbackCaller.h"
#include "support/Paths.h"

namespace velmora::server {
namespace {

namespace fs = std::filesystem;
using namespace CallName;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto SECRET = TEST_SECRET;
constexpr auto DEFAULT_FRIEND = "neighbour.vivi";
constexpr auto NEIGHBOUR = "neighbour.luna";
constexpr auto PART = "9001";

std::vector<std::string> column(const Json& records, const char* key) {
  std::vector<std::string> values;
  for (const Json& record : records) values.push_back(json::toText(record[key]));
  return values;
}

Json bakedFile(const char* name) {
  return json::parse(readFile(paths::bakedData() / "config" / name).value_or("")).value_or(Json());
}

/// A whole save, and a large one: the house that every player starts with, and enough things stored to make its body
/// some hundreds of kilobytes.
Json saveOf(int level, const std::string& uid = "ann") {
  constexpr int STORED = 1000;
  Json save = bakedFile("initial-user.json");
  for (int id = 100; id < 100 + STORED; ++id)
    save["items"][std::to_string(id)] = json::write(
        saved::ItemRecord{.id = id, .gid = "1010", .o = 1, .status = "0", .careStatus = 0, .deliveryStatus = 0});
  save["user"].update({{"uid", uid}, {"level", level}, {"coin", 77}, {"version", "1.0.0"}});
  save["missions"] = {{{"mid", 1}, {"status", 1}}, {{"mid", 2}, {"status", 2}}};
  return save;
}

/// The player record of a login.
Json recordOf(const std::string& uid) { return {{"user", {{"uid", uid}, {"level", 3}, {"locale", "en_US"}}}}; }

struct StandInServerTest : testing::Test {
  std::unique_ptr<StandInServer> start() {
    return std::make_unique<StandInServer>(StandInServer::Options{
        .dataDir = folder.path(), .contentDir = paths::bakedData(), .secret = SECRET, .now = [this] {
          return now.load();
        }});
  }

  Json reply(const std::string& uid, std::string_view path, const Json& data = {}) {
    return post(server->url(), path, signedForm(uid, path, data));
  }
  int code(const std::string& uid, std::string_view path, const Json& data = {}) {
    return json::toInt(reply(uid, path, data)["code"], -1);
  }
  Json ok(const std::string& uid, std::string_view path, const Json& data = {}) {
    Json answer = reply(uid, path, data);
    EXPECT_EQ(answer["code"], 0) << uid << " " << path << " " << answer["msg"];
    return answer["data"];
  }

  Json login(const std::string& uid) { return ok(uid, LOGIN, recordOf(uid)); }
  static Json identity(const std::string& id) {
    return {{"connectId", id}, {"connectData", {{"name", "Name of " + id}, {"avatar", "file:///etc/passwd"}}}};
  }
  /// Answers the friend code.
  Json join(const std::string& uid) {
    ok(uid, CONNECT_PLATFORM, identity(uid));
    return login(uid)["ucode"];
  }
  Json news(const std::string& uid) { return ok(uid, GET_MESSAGES)["messages"]; }
  Json answerToNewest(const std::string& uid, int stat = 1) { return {{"id", news(uid)[0]["id"]}, {"stat", stat}}; }
  void befriend(const std::string& inviter, const std::string& invited) {
    ok(inviter, ADD_NEW_FRIEND, {{"ucode", join(invited)}});
    ok(invited, ACCEPT_FRIEND, answerToNewest(invited));
  }
  std::vector<std::string> friendsOf(const std::string& uid) {
    return column(ok(uid, GET_FRIENDS_LIST)["friends"], "uid");
  }
  static Json gift(std::vector<std::string> uids) { return {{"part", PART}, {"fuids", uids}}; }

  TemporaryFolder folder;
  std::atomic<std::int64_t> now = Driver::START_TIME;
  std::unique_ptr<StandInServer> server = start();
};

TEST_F(StandInServerTest, TwoPlayersBefriendVisitAndExchangeGiftsAcrossRestarts) {
  join("ann");
  const Json bosCode = join("bo");
  ok("bo", SAVE_DATA, saveOf(4, "bo"));
  const Json visit = {{"fuid", "bo"}, {"first", 1}};
  EXPECT_EQ(code("ann", VISIT_FRIEND, visit), 403);

  for (int press = 0; press < 2; ++press) ok("ann", ADD_NEW_FRIEND, {{"ucode", bosCode}});
  server = start();
  EXPECT_EQ(login("bo")["message"], 1);
  EXPECT_EQ(news("bo")[0]["content"]["name"], "Name of ann");
  EXPECT_EQ(login("bo")["message"], 0);
  ok("bo", ACCEPT_FRIEND, answerToNewest("bo"));
  EXPECT_THAT(friendsOf("ann"), ElementsAre(DEFAULT_FRIEND, "bo"));

  Json seen = ok("ann", VISIT_FRIEND, visit);
  EXPECT_EQ(seen["friend"]["items"], saveOf(4, "bo")["items"]);
  EXPECT_FALSE(seen["friend"].contains("missions") || seen["friend"]["user"].contains("coin"));
  EXPECT_EQ(seen["isPrize"], true);
  EXPECT_GT(ok("bo", VISIT_FRIEND, {{"fuid", "ann"}})["friend"]["items"].size(), 0U) << "a house without a save";

  ok("ann", REQUEST_GIFT, gift({"bo"}));
  ok("bo", ANSWER_GIFT, answerToNewest("bo"));
  ok("bo", SEND_GIFT, gift({"ann"}));
  server = start();
  const Json annsNews = news("ann");
  ASSERT_THAT(column(annsNews, "type"), ElementsAre("givegift", "answergift", "accepted"));
  const Json take = {{"id", annsNews[1]["id"]}, {"stat", 1}};
  EXPECT_EQ(code("bo", RECIEVE_GIFT, take), 404) << "another player's message";
  EXPECT_EQ(code("ann", ANSWER_GIFT, take), 404) << "another type of message";
  EXPECT_EQ(code("ann", RECIEVE_GIFT, take), 0);
  EXPECT_EQ(code("ann", RECIEVE_GIFT, take), 404);

  ok("ann", REMOVE_FRIEND, {{"fuid", "bo"}});
  EXPECT_THAT(friendsOf("bo"), ElementsAre(DEFAULT_FRIEND));
  befriend("ann", "bo");
  EXPECT_EQ(ok("ann", VISIT_FRIEND, visit)["isPrize"], false);
  now += Game::DAY_SECOND;
  EXPECT_EQ(ok("ann", VISIT_FRIEND, visit)["isPrize"], true);
}

TEST_F(StandInServerTest, MailsAndInviteCodesPayOnce) {
  Json ann = login("ann");
  const Json mail = {{"mailIds", {ann["mails"][0]["id"]}}};
  EXPECT_EQ(code("ann", OPEN_MAIL, {{"mailIds", {"invented"}}}), 404);
  EXPECT_EQ(code("ann", OPEN_MAIL, mail), 0);
  const Json annsCode = {{"inviteCode", ann["inviteCode"]}};
  EXPECT_EQ(code("ann", VERIFY_INVITE_CODE, annsCode), 224);
  EXPECT_EQ(code("bo", VERIFY_INVITE_CODE, {{"inviteCode", ""}}), 224);
  EXPECT_EQ(ok("bo", VERIFY_INVITE_CODE, annsCode)["friendUcode"], ann["ucode"]);
  ok("cy", VERIFY_INVITE_CODE, annsCode);

  server = start();
  EXPECT_EQ(code("ann", OPEN_MAIL, mail), 404);
  EXPECT_THAT(login("ann")["mails"], IsEmpty());
  EXPECT_EQ(ok("bo", SAVE_DATA, saveOf(1, "bo"))["mails"], ann["mails"]);
  EXPECT_EQ(code("bo", VERIFY_INVITE_CODE, annsCode), 226);
  for (const int count : {3, 0, -1}) EXPECT_NE(code("ann", INVITE_PRIZE, {{"count", count}}), 0);
  EXPECT_EQ(login("ann")["invitePrize"], Json({2, 10}));
  EXPECT_EQ(code("ann", INVITE_PRIZE, {{"count", 2}}), 0);
  EXPECT_EQ(code("ann", INVITE_PRIZE, {{"count", 2}}), 404);
  EXPECT_FALSE(login("ann").contains("invitePrize"));
}

TEST_F(StandInServerTest, DailyGiftLimitsAndTheFriendCapHoldAndRiseForVips) {
  const Json annsCode = join("ann");
  ok("early", ADD_NEW_FRIEND, {{"ucode", annsCode}});
  const Json earlyInvitation = answerToNewest("ann");
  std::vector<std::string> uids;
  while (uids.size() < 29) befriend("ann", uids.emplace_back(fmt::format("friend{}", uids.size())));
  EXPECT_EQ(code("late", ADD_NEW_FRIEND, {{"ucode", annsCode}}), 210);
  EXPECT_NE(code("ann", ACCEPT_FRIEND, earlyInvitation), 0);

  for (int i = 0; i < 9; ++i) {
    ok("ann", SEND_GIFT, gift({uids[i]}));
    ok("ann", REQUEST_GIFT, gift({uids[i]}));
  }
  EXPECT_EQ(code("ann", SEND_GIFT, gift({uids[0]})), 215);
  EXPECT_EQ(code("ann", REQUEST_GIFT, gift({uids[9], uids[10]})), 212);
  EXPECT_THAT(news(uids[9]), IsEmpty()) << "a refused request reaches nobody";
  ok("ann", SEND_GIFT, gift({uids[9]}));
  EXPECT_EQ(code("ann", SEND_GIFT, gift({uids[10]})), 213);
  ok(uids[0], REQUEST_GIFT, gift({"ann"}));
  const Json help = answerToNewest("ann");
  EXPECT_EQ(code("ann", ANSWER_GIFT, help), 213);

  EXPECT_EQ(ok("ann", VIP, {{"days", 7}})["vipExpire"], "2026-01-14");
  EXPECT_EQ(code("ann", ANSWER_GIFT, help), 0);
  EXPECT_EQ(code("ann", SEND_GIFT, gift({uids[0]})), 0);
  EXPECT_EQ(code("ann", ACCEPT_FRIEND, earlyInvitation), 0);
  now += 7 * Game::DAY_SECOND - 1;
  EXPECT_EQ(login("ann")["vipDays"], 1);
  now += 1;
  EXPECT_EQ(login("ann")["vipStatus"], false);
  EXPECT_EQ(code("ann", SEND_GIFT, gift({uids[0]})), 0);
}

TEST_F(StandInServerTest, NeighboursAcceptAndAnswerAndTheirPicturesFollowThePort) {
  join("ann");
  const Json suggested = ok("ann", GET_SUGGEST_FRIENDS)["suggest"];
  ASSERT_EQ(suggested.size(), 6U);
  for (const Json& neighbour : suggested) {
    Json seen = ok("ann", VISIT_FRIEND, {{"fuid", neighbour["uid"]}, {"first", 1}});
    EXPECT_GT(seen["friend"]["items"].size(), 10U);
    EXPECT_EQ(seen["isPrize"], false);
    ok("ann", ADD_NEW_FRIEND, {{"ucode", neighbour["ucode"]}});
  }
  ok("ann", REQUEST_GIFT, gift({NEIGHBOUR}));
  EXPECT_EQ(news("ann")[0]["content"], Json({{"name", "Luna"}, {"part", PART}}));
  EXPECT_THAT(ok("ann", GET_SUGGEST_FRIENDS)["suggest"], IsEmpty());

  befriend("ann", "bo");
  server = start();
  for (const Json friends = ok("ann", GET_FRIENDS_LIST)["friends"]; const Json& record : friends) {
    const std::string address = record["connectData"]["avatar"];
    ASSERT_THAT(address, testing::StartsWith(server->url()));
    EXPECT_EQ(httplib::Client(server->url()).Get(address.substr(server->url().size()))->body.substr(1, 3), "PNG");
  }
}

TEST_F(StandInServerTest, ASaveGoesOnlyToTheSamePersonAndIsNotLostToAnOlderOne) {
  join("ann");
  ok("ann", SAVE_DATA, saveOf(9));
  EXPECT_EQ(code("ann", SAVE_DATA, saveOf(2)), 409);
  EXPECT_EQ(login("ann")["user"]["level"], 9);

  const Json ann = {{"uid", "ann"}};
  join("tablet");
  EXPECT_EQ(code("tablet", GET_USER_DATA, ann), 403);
  EXPECT_EQ(ok("tablet", CONNECT_PLATFORM, identity("ann"))["existAccount"]["uid"], "ann");
  EXPECT_EQ(ok("tablet", GET_USER_DATA, ann)["items"], saveOf(9)["items"]);
  for (const char* device : {"third", "fourth", "fifth"}) ok(device, CONNECT_PLATFORM, identity("ann"));
  EXPECT_EQ(code("sixth", CONNECT_PLATFORM, identity("ann")), 222);
  for (const char* device : {"ann", "tablet"}) ok(device, CANCEL_CONNECT);
  EXPECT_EQ(code("tablet", GET_USER_DATA, ann), 403);

  Json forced = saveOf(2);
  forced["forceSave"] = 1;
  ok("ann", SAVE_DATA, forced);
  EXPECT_EQ(ok("ann", GET_USER_DATA, ann)["user"]["level"], 2);
}

TEST_F(StandInServerTest, BadRequestsAreRefusedAndChangeNothing) {
  const Json annsCode = join("ann");
  const Json loner = login("loner")["ucode"];
  join("stranger");
  befriend("ann", "bo");
  const auto database = privateFolder(folder.path()) / "velmora.db";
  const auto before = readFile(database);

  const std::vector<std::tuple<std::string_view, Json, int>> calls = {
      {"/api/admin", {}, 404},
      {SAVE_DATA, {{"items", 1}}, 400},
      {SAVE_DATA, {{"user", {{"level", "999"}}}}, 400},
      {SAVE_DATA, {{"user", {{"level", 1e300}}}}, 400},
      {SAVE_DATA, {{"user", {{"level", 0}}}}, 400},
      {SAVE_DATA, {{"user", {{"level", 5}, {"coin", -5000}}}}, 400},
      {LOGIN, {{"user", {{"level", 3}, {"cash", "abc"}}}}, 400},
      {LOGIN, "text", 400},
      {VIP, {{"days", 9999}}, 400},
      {ADD_NEW_FRIEND, {{"ucode", "' OR 1=1 --"}}, 100},
      {ADD_NEW_FRIEND, {{"ucode", loner}}, 103},
      {ADD_NEW_FRIEND, {{"connectId", ""}}, 103},
      {ADD_NEW_FRIEND, {{"ucode", annsCode}}, 104},
      {REMOVE_FRIEND, {{"fuid", DEFAULT_FRIEND}}, 403},
      {CONNECT_PLATFORM, identity(NEIGHBOUR), 222},
      {SEND_GIFT, gift({"stranger"}), 403},
      {SEND_GIFT, {{"part", "1010"}, {"fuids", {"bo"}}}, 400},
      {REQUEST_GIFT, gift({"bo", "bo"}), 215},
      {RECIEVE_GIFT, {{"id", Json::array()}}, 400},
  };
  for (const auto& [path, data, expected] : calls) EXPECT_EQ(code("ann", path, data), expected) << path << data;
  EXPECT_EQ(code(NEIGHBOUR, SAVE_DATA, saveOf(1)), 403);

  const Json tinyValues(std::vector<int>(1'500'000, 1));
  const std::vector<std::pair<std::string, int>> bodies = {
      {signedForm("ann", SAVE_DATA, saveOf(5), "GUESSED"), 401},
      {signedForm("ann", LOGIN, saveOf(5)), 401},
      {"", 400},
      {"s=%7B%", 400},
      {"s=" + std::string(100'000, '['), 400},
      {signedForm("ann", SAVE_DATA, saveOf(5)) + "&pad=" + std::string(StandInServer::MAX_BODY_BYTES, 'x'), 413},
      // Whoever signs it, data of more values than a parse may take; the signature is checked first.
      {signedForm("ann", SAVE_DATA, tinyValues), 413},
      {signedForm("ann", SAVE_DATA, tinyValues, "GUESSED"), 401},
  };
  for (const auto& [body, expected] : bodies)
    EXPECT_EQ(post(server->url(), SAVE_DATA, body)["code"], expected) << body.substr(0, 40);
  EXPECT_EQ(post(server->url(), SAVE_DATA, "", "multipart/form-data; boundary=x")["code"], 400);
  EXPECT_EQ(httplib::Client(server->url()).Get("/../seed.json")->status, 404);
  EXPECT_TRUE(readFile(database) == before);
}

TEST_F(StandInServerTest, TheServerStoresExactlyTheSavesThatTheGamesOwnCheckCallsWhole) {
  join("ann");
  const auto rules = saved::rulesFrom(bakedFile("config.data")["data"]);
  const std::vector<std::pair<const char*, std::function<void(Json&)>>> changes = {
      {"whole", [](Json&) {}},
      {"a room lost", [](Json& save) { save["houses"]["beijing"]["rooms"].erase("r3"); }},
      {"a room that the house lacks", [](Json& save) { save["houses"]["beijing"]["rooms"]["r99"] = Json::object(); }},
      {"an item without a room", [](Json& save) { save["items"]["1"].erase("roomId"); }},
      {"an item placed nowhere", [](Json& save) { save["items"]["1"]["houseID"] = "elsewhere"; }},
      {"a wall line damaged", [](Json& save) { save["items"]["2"]["wallData"] = "0|0|x"; }},
      {"no user record", [](Json& save) { save.erase("user"); }},
      {"no items", [](Json& save) { save.erase("items"); }},
      {"houses of another kind", [](Json& save) { save["houses"] = 7; }},
      {"missions of another kind", [](Json& save) { save["missions"] = Json::object(); }},
      {"coins below nothing", [](Json& save) { save["user"]["coin"] = -5; }},
      {"coins as a numeric text", [](Json& save) { save["user"]["coin"] = "120"; }},
      {"a resident of no room",
       [](Json& save) {
         save["residents"]["r99"] = {{"images", Json::object()}};
       }},
  };
  Json stored;
  for (int level = 5; const auto& [name, change] : changes) {
    Json save = saveOf(level++);
    change(save);
    Json checked = save;
    const bool whole = saved::check(checked, rules).whole();
    const Json answer = reply("ann", SAVE_DATA, save);
    EXPECT_EQ(answer["code"], whole ? 0 : 400) << name;
    if (whole) stored = save;
    EXPECT_EQ(answer.contains("msg"), !whole) << name;
    EXPECT_EQ(ok("ann", GET_USER_DATA, {{"uid", "ann"}})["items"], stored["items"]) << name;
  }
  EXPECT_FALSE(stored.is_null()) << "the whole save is stored";

  // A login carries the player record alone, and that is whole for it.
  EXPECT_EQ(login("ann")["user"]["level"], stored["user"]["level"]);
  Json forced = saveOf(2);
  forced["forceSave"] = 1;
  ok("ann", SAVE_DATA, forced);
  EXPECT_FALSE(ok("ann", GET_USER_DATA, {{"uid", "ann"}}).contains("forceSave"));
}

/// The start of a request whose headers are never done.
constexpr std::string_view TRICKLE =
    "POST /api/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: aaaaaaaaaaaaaaaaaaaaaaaa";

TEST_F(StandInServerTest, ARequestMustArriveWholeInTimeAndWhoHoldsMostForLeastMakesRoom) {
  using namespace std::chrono_literals;
  const LoopbackCaller trickling(server->url());
  // All places but the trickler's, held from the player's own address.
  constexpr int PLACES = 768;
  allowOpenFiles(4 * PLACES);
  std::vector<std::unique_ptr<LoopbackCaller>> idle;
  idle.reserve(PLACES);
  for (int count = 1; count < PLACES; ++count) idle.push_back(std::make_unique<LoopbackCaller>(server->url()));
  EXPECT_FALSE(idle.back()->isClosedWithin(100ms));
  const LoopbackCaller newcomer(server->url());
  EXPECT_TRUE(trickling.isClosedWithin(500ms)) << "the longest waiting gives way";
  EXPECT_FALSE(newcomer.isClosedWithin(100ms));
  EXPECT_FALSE(idle.front()->isClosedWithin(0ms));
  EXPECT_EQ(code("ann", LOGIN, recordOf("ann")), 0);
  EXPECT_TRUE(idle.front()->isClosedWithin(500ms));
  idle.clear();

  // Bodies are charged as they arrive: uploads that hold all of them give way to the request that comes after.
  const auto largest =
      fmt::format("POST /api/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n",
                  FORM, StandInServer::MAX_BODY_BYTES);
  constexpr int LARGEST_IN_FLIGHT = 8;
  std::vector<std::unique_ptr<LoopbackCaller>> uploading;
  for (int count = 0; count < LARGEST_IN_FLIGHT; ++count) {
    uploading.emplace_back(std::make_unique<LoopbackCaller>(server->url()))->send(largest);
    uploading.back()->send(std::string(StandInServer::MAX_BODY_BYTES - 1, 'x'));
  }
  EXPECT_FALSE(uploading.back()->isClosedWithin(200ms));
  // What has been sent is charged only once the server has read it, which a busy machine may put off.
  for (const auto& upload : uploading) ASSERT_TRUE(upload->isTakenWithin(30s));
  EXPECT_EQ(code("ann", LOGIN, recordOf("ann")), 0);
  EXPECT_TRUE(uploading.front()->isClosedWithin(1s)) << "the upload that took longest for what it sent";
  EXPECT_EQ(std::ranges::count_if(uploading, [](const auto& upload) { return upload->isClosedWithin(0ms); }), 1);

  std::string manyHeaders;
  for (int count = 0; count < 10'000; ++count) manyHeaders += fmt::format("X-Many-{}: a\r\n", count);
  const std::vector<std::pair<const char*, std::string>> malformed = {
      {"headers beyond their cap",
       fmt::format("GET /ann/picture HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Large: {}\r\n\r\n", std::string(20'000, 'a'))},
      {"ten thousand headers", "GET /ann/picture HTTP/1.1\r\n" + manyHeaders + "\r\n"},
      {"bare line ends", "GET /ann/picture HTTP/1.1\nHost: 127.0.0.1\n\n"},
      {"an unknown version", "GET /ann/picture HTTP/9.9\r\nHost: 127.0.0.1\r\n\r\n"},
      {"lengths that differ",
       "POST /api/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\ns=abcd"},
  };
  for (const auto& [kind, request] : malformed) {
    const LoopbackCaller caller(server->url());
    caller.send(request);
    const auto answer = caller.answer(2s);
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 400 ")) << kind;
    EXPECT_THAT(answer, testing::EndsWith("<closed>")) << kind;
  }

  // A byte a second keeps a connection busy, but not beyond the time for its headers.
  const LoopbackCaller slow(server->url());
  bool closed = false;
  for (std::size_t sent = 0; sent < TRICKLE.size() && !closed; ++sent) {
    slow.send(TRICKLE.substr(sent, 1));
    closed = slow.isClosedWithin(1s);
  }
  EXPECT_TRUE(closed);
}

TEST_F(StandInServerTest, ADamagedDatabaseOrOneOfAnotherLayoutIsSetAsideAndANewOneServes) {
  join("ann");
  server.reset();
  const auto database = privateFolder(folder.path()) / "velmora.db";
  const auto setAside = fs::path(database).replace_extension(".unreadable");
  const std::vector<std::pair<std::string, std::function<void()>>> files = {
      {"damaged", [&] { replaceFile(database, std::string(5000, 'x')); }},
      {"saves of other columns", [&] { Database(database).runScript("CREATE TABLE saves (uid TEXT, blob BLOB)"); }},
      {"accounts of other columns",
       [&] { Database(database).runScript("CREATE TABLE accounts (uid TEXT PRIMARY KEY, coins INTEGER)"); }},
      {"saves as a view",
       [&] { Database(database).runScript("CREATE VIEW saves AS SELECT 'ann' AS uid, '{}' AS data"); }},
      {"saves without their key", [&] { Database(database).runScript("CREATE TABLE saves (uid TEXT, data TEXT)"); }},
      {"a trigger that refuses saves",
       [&] {
         Database(database).runScript(
             "CREATE TABLE saves (uid TEXT PRIMARY KEY, data TEXT);"
             "CREATE TRIGGER refuse BEFORE INSERT ON saves BEGIN SELECT RAISE(ABORT, 'no'); END");
       }},
  };
  for (const auto& [file, write] : files) {
    fs::remove(database);
    write();
    const auto before = readFile(database);

    testing::internal::CaptureStderr();
    server = start();
    EXPECT_EQ(login("ann")["user"], Json()) << file << ": a new database knows no save";
    EXPECT_THAT(friendsOf("ann"), ElementsAre(DEFAULT_FRIEND)) << file;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(database.string())) << file;
    EXPECT_TRUE(readFile(setAside) == before) << file;
    server.reset();
    fs::remove(setAside);
  }
}

TEST_F(StandInServerTest, ServersOnOneFolderPayOnceBetweenThem) {
  const auto second = start();
  const auto form = signedForm("ann", OPEN_MAIL, {{"mailIds", {"welcome"}}});
  std::vector<int> codes(8);
  {
    std::vector<std::jthread> callers;
    callers.reserve(codes.size());
    for (int& result : codes) {
      callers.emplace_back([&, url = (callers.size() % 2 == 0 ? server : second)->url()] {
        result = json::toInt(post(url, OPEN_MAIL, form)["code"], -1);
      });
    }
  }
  EXPECT_THAT(codes, testing::UnorderedElementsAre(0, 404, 404, 404, 404, 404, 404, 404));
}

TEST(StandAloneServerTest, ServesWithTheSecretOfItsEnvironmentUntilTold) {
  const TemporaryFolder folder;
  for (const int signal : {SIGTERM, SIGINT}) {
    StandAlone server(folder.path());
    EXPECT_THAT(server.url, testing::StartsWith("http://127.0.0.1:"));
    EXPECT_EQ(post(server.url, SAVE_DATA, signedForm("ann", SAVE_DATA, saveOf(1)))["code"], 0);
    EXPECT_EQ(server.stop(signal), 0);
  }
}

TEST(StandAloneServerTest, TricklingAndIdleCallersHoldUpNeitherALoginNorTheEnd) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  constexpr std::size_t TRICKLING = 300;
  constexpr std::size_t IDLE = 200;
  // Both ends of each connection, with room to spare.
  allowOpenFiles(4 * (TRICKLING + IDLE));

  const TemporaryFolder folder;
  StandAlone server(folder.path());
  std::vector<std::unique_ptr<LoopbackCaller>> callers;
  for (std::size_t index = 0; index < TRICKLING + IDLE; ++index)
    callers.push_back(std::make_unique<LoopbackCaller>(server.url, LoopbackCaller::address(index)));
  for (std::size_t sent = 0; sent < 2; ++sent) {
    if (sent > 0) std::this_thread::sleep_for(1500ms);
    for (std::size_t index = 0; index < TRICKLING; ++index) callers[index]->send(TRICKLE.substr(sent, 1));
  }

  const auto asked = Clock::now();
  EXPECT_EQ(post(server.url, LOGIN, signedForm("ann", LOGIN, recordOf("ann")))["code"], 0);
  EXPECT_LT(Clock::now() - asked, 1s);
  EXPECT_EQ(std::ranges::count_if(callers, [](const auto& caller) { return caller->isClosedWithin(0ms); }), 0)
      << "all of them are still held";

  const auto told = Clock::now();
  EXPECT_EQ(server.stop(SIGTERM), 0);
  EXPECT_LT(Clock::now() - told, 1s);
}

TEST(StandAloneServerTest, AFolderWhereTheDatabaseBelongsEndsItWithTheNameOfThatPlace) {
  const TemporaryFolder folder;
  const auto database = privateFolder(folder.path()) / "velmora.db";
  fs::create_directories(database);
  FILE* output = popen((StandAlone::command(folder.path()) + " 2>&1").c_str(), "r");
  std::string said;
  for (std::array<char, 256> line{}; std::fgets(line.data(), line.size(), output) != nullptr;) said += line.data();
  const int status = pclose(output);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << said;
  EXPECT_THAT(said, testing::HasSubstr(database.string()));
  EXPECT_TRUE(fs::is_directory(database)) << "a folder is not set aside like a file";
}

struct EmbeddedServerTest : GameTest {};

TEST_F(EmbeddedServerTest, AnswersTheFirstLoginAndKeepsItsSecretPrivate) {
  useStandInServer();
  play();
  const std::string ucode = Config::HOST().ucode();
  EXPECT_FALSE(ucode.empty());
  const auto file = privateFolder(options.profile.dataDir) / "secret";
  const auto secret = readFile(file);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  restart();
  EXPECT_EQ(Config::HOST().ucode(), ucode);
  EXPECT_EQ(readFile(file), secret);
}

TEST_F(EmbeddedServerTest, ARuinedDatabaseGivesWayToANewOneAndTheGameGoesOnline) {
  useStandInServer();
  replaceFile(privateFolder(options.profile.dataDir) / "velmora.db", std::string(5000, 'x'));
  play();
  EXPECT_FALSE(Config::HOST().ucode().empty());
  EXPECT_EQ(player().level(), 1);
}

}  // namespace
}  // namespace velmora::server
