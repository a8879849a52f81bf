/*
 * Drives the server link from queueing a call to applying its reply: envelopes, signed forms, the
 * queue, data watchers, the spend log and the save reply. Most tests script replies through http
 * and hold a route to freeze a call in flight; one talks to a loopback server instead. The
 * fixture's call() files outcomes in heard, so their order can be compared as a list.
 */
#include <thread>

#include <fmt/format.h>

#include "platform/core/Text.h"
#include "platform/extensions/LocalNetwork.h"
#include "shell/manager/LogManager.h"
#include "shell/server/IServer.h"
#include "shell/server/ServerProcessors.h"
#include "support/GameDriver.h"
#include "support/LoopbackServer.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct ServerLinkTest : GameTest {
  void call(const std::string& name, const Json& data = {}, CallOptions how = {}) {
    // The same handler is passed for both callbacks, so success and failure alike leave an entry
    // such as "/data 0" or "/failing -1".
    const IServer::Handler note{UNOWNED, [this, name](const ServerCallSignal& outcome) {
                                  heard.push_back(fmt::format("{} {}", name, static_cast<int>(outcome.code())));
                                }};
    model<IServer>().call(name, data, note, note, how);
  }

  // Has no limit of its own: a transport that stays busy would keep the test here.
  void awaitNetwork() {
    while (service<HttpTransport>().busy()) frames(1);
  }

  std::vector<std::string> heard;
};

TEST(ReplyEnvelopeTest, OnlyANumberOrDigitsMakeACode) {
  // A missing or unusable code reads as -3, and so does a body that is not an object: the bare 0
  // is not taken for a code.
  const std::pair<const char*, int> cases[] = {{R"({"code": 0})", 0},
                                               {R"({"code": "0"})", 0},
                                               {R"({"code": "101"})", 101},
                                               {R"({"code": -7})", -7},
                                               {R"({"code": null})", -3},
                                               {R"({"code": "ok"})", -3},
                                               {R"({"code": ""})", -3},
                                               {R"({"code": false})", -3},
                                               {R"({"data": {}})", -3},
                                               {"0", -3},
                                               {"<html>", -3}};
  for (const auto& [text, code] : cases)
    EXPECT_EQ(static_cast<int>(ReplyEnvelope::read({.body = text}).code), code) << text;
  EXPECT_EQ(ReplyEnvelope::read({.outcome = Response::Outcome::SECURITY_ERROR}).code, ServerCode::SECURITY_ERROR);

  const auto refusal = ReplyEnvelope::read({.body = R"({"code": 101, "data": [1], "msg": "no"})"});
  EXPECT_EQ(std::tuple(refusal.data.dump(), refusal.msg), std::tuple("[1]", "no"));
}

TEST_F(ServerLinkTest, TheWireCarriesSignedFormsInStrictOrderAndTheWholeSave) {
  std::atomic<bool> slowIsAnswered = false;
  const LoopbackServer server([&](const LoopbackServer::Received& request) -> LoopbackServer::Answer {
    if (request.path == "/slow") {
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
      slowIsAnswered = true;
    }
    // Were /next sent while /slow still sleeps its 30 ms, it would arrive with the flag unset and
    // fail here.
    EXPECT_TRUE(request.path != "/next" || slowIsAnswered);
    return {.body = R"({"code": 0})"};
  });
  options.server = server.url();
  play();
  act([this] {
    call("/slow", {{"name", "家 & co+"}});
    call("/next", "");
  });
  // The queue has to drain before deactivate() adds the save, and the save has to arrive before
  // received() is read.
  awaitNetwork();
  deactivate();
  awaitNetwork();

  std::vector<std::string> paths;
  std::map<std::string, Json> bodies;
  for (const auto& request : server.received()) {
    Json& body = bodies[request.path] = Json::parse(LoopbackServer::formField(request.body, "s"));
    const std::string key = body["key"];
    paths.push_back(request.method + " " + request.path);
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    EXPECT_THAT(request.body, testing::MatchesRegex("s=[^&=]*"));
    EXPECT_THAT(key, testing::MatchesRegex(std::to_string(START_TIME) + "[0-9]{3}"));
    // The signature covers uid, path, secret and key in this order, joined by "|", so it differs
    // from call to call.
    EXPECT_EQ(body["sig"], md5Hex(join({player().uid(), request.path, options.secret, key}, "|")));
    EXPECT_EQ(body["uid"], player().uid());
    EXPECT_EQ(body["v"], player().currentVersion());
  }
  EXPECT_THAT(paths, ElementsAre("POST /api/user/login", "POST /slow", "POST /next", "POST /api/user/set"));
  EXPECT_EQ(bodies["/slow"]["data"]["name"], "家 & co+");
  // An empty string as data leaves the field out instead of sending it empty.
  EXPECT_FALSE(bodies["/next"].contains("data"));
  EXPECT_EQ(bodies["/api/user/set"]["data"], storeFile("UserData")["UserData"]);
}

TEST_F(ServerLinkTest, TheQueueOutlivesFailuresThrowingHandlersAndReplacedCalls) {
  play();
  expectProblem("handler broke");
  for (const auto* path : {"/held", "/broken", "/same"}) reply(path);
  // While /held is in flight the others wait in the queue, where the second /same replaces the
  // first: just the value 2 is sent. /broken queues /last before it throws, and /last still runs,
  // ending with -1 for want of a scripted reply.
  http.hold("/held");
  act([this] {
    call("/held");
    call("/same", 1);
    model<IServer>().call("/broken", {}, {UNOWNED, [this] {
                                            call("/last");
                                            throw std::runtime_error("handler broke");
                                          }});
    call("/same", 2, {.replaceQueued = true});
  });
  settle();
  EXPECT_EQ(callNames().back(), "/held");
  http.release("/held");
  settle();
  EXPECT_THAT(heard, ElementsAre("/held 0", "/same 0", "/last -1"));
  EXPECT_THAT(calls("/same"), ElementsAre(2));
  EXPECT_EQ(problems().size(), 1);
}

TEST_F(ServerLinkTest, ACallIsAnnouncedBeforeItIsSent) {
  play();
  for (const auto* path : {"/first", "/second"}) reply(path);
  // Keeps /second queued, so that its started signal can still be attached to after call() has
  // returned.
  http.hold("/first");
  std::vector<std::vector<std::string>> sentWhenStarted;
  act([&] {
    call("/first");
    model<IServer>().call("/second")->started.add({UNOWNED, [&] { sentWhenStarted.push_back(callNames()); }});
  });
  http.release("/first");
  settle();
  ASSERT_EQ(sentWhenStarted.size(), 1U);
  EXPECT_THAT(sentWhenStarted[0], Contains("/first"));
  EXPECT_THAT(sentWhenStarted[0], testing::Not(Contains("/second")));
}

TEST_F(ServerLinkTest, WatchersSeeTheDataOfSuccessesAfterTheCaller) {
  struct Watcher final : IServerDataWatcher {
    explicit Watcher(std::vector<std::string>& heard) : heard(heard) {}
    void applyServerCallResult(const Json& data) override { heard.push_back(data.dump()); }
    std::vector<std::string>& heard;
  };
  play();
  const auto watcher = make<Watcher>(heard);
  reply("/data", {{"a", 1}});
  act([&] {
    // A watcher added twice is still told once: the first /data yields a single {"a":1}.
    for (int twice = 0; twice < 2; ++twice) model<ServerDataProcessor>().addWatcher(watcher.get());
    call("/data");
    call("/data", {}, {.autoApplyData = false});
    call("/failing");
  });
  settle();
  // The second /data switches autoApplyData off and /failing has no scripted reply, so neither
  // reaches the watcher.
  EXPECT_THAT(heard, ElementsAre("/data 0", R"({"a":1})", "/data 0", "/failing -1"));
}

TEST_F(ServerLinkTest, TheSpendLogKeepsWhatTheServerHasNotConfirmed) {
  play();
  const auto log = [this](int amount) { act([&] { model<LogManager>().log(5, amount); }); };
  log(120);
  act([this] { model<LogManager>().log(7, "1010", 300); });
  leaveAndReturn(590);
  EXPECT_THAT(calls(CallName::SEND_LOG), ElementsAre());

  leaveAndReturn(600);
  EXPECT_THAT(calls(CallName::SEND_LOG), ElementsAre("5:120|7:1010:300"));

  // The first send went unanswered, so its entries go out again. While that request is held, 5:1
  // is logged and another 600 seconds start no further request. The confirmation then removes the
  // two entries sent and leaves 5:1 stored.
  reply(CallName::SEND_LOG);
  http.hold("/api/user/log");
  skipSeconds(600);
  log(1);
  skipSeconds(600);
  http.release("/api/user/log");
  settle();
  EXPECT_THAT(calls(CallName::SEND_LOG), ElementsAre("5:120|7:1010:300", "5:120|7:1010:300"));
  EXPECT_EQ(storeFile("Log")["logArray"].dump(), R"(["5:1"])");

  // With mobile data off the remaining 5:1 stays unsent, although another 600 seconds pass.
  service<LocalNetwork>().setConnections({.mobileData = false});
  leaveAndReturn(600);
  EXPECT_EQ(calls(CallName::SEND_LOG).size(), 2);
}

TEST_F(ServerLinkTest, OnlyASuccessfulSaveReplyIsApplied) {
  play();
  // The player carries over between steps. Code 9 is refused, status 2 is applied with "222", and
  // status 0 is ignored as a whole, so "333" is dropped too.
  const std::tuple<const char*, int, const char*> steps[] = {
      {R"({"code": 9, "data": {"status": 1, "ucode": "111"}})", 0, ""},
      {R"({"code": 0, "data": {"status": 2, "ucode": "222"}})", 2, "222"},
      {R"({"code": 0, "data": {"status": 0, "ucode": "333"}})", 2, "222"}};
  for (const auto& [answer, status, ucode] : steps) {
    http.reply("/api/user/set", answer);
    leaveAndReturn();
    EXPECT_EQ(std::tuple(player().status(), player().ucode()), std::tuple(status, ucode)) << answer;
  }
  EXPECT_THAT(analytics(), testing::Contains(testing::StartsWith("error [AppDeactiveCommand")).Times(1));
}

}  // namespace
}  // namespace velmora
