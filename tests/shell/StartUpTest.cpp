/*
 * Starts the game under good and bad conditions and checks what the player, the store, the server
 * and the error output get to see. Saves, configuration edits, scripted replies and options are
 * set up first, because the start consumes them; play() or launch() then runs it. The later tests
 * damage one input at a time and check that the stored save survives or that the game still comes
 * up.
 */
#include <filesystem>

#include "base/loading/LoaderGroup.h"
#include "base/loading/PreloaderUI.h"
#include "base/net/LoaderBase.h"
#include "config/Config.h"
#include "platform/core/Profile.h"
#include "platform/extensions/LocalNetwork.h"
#include "platform/host/Alerts.h"
#include "platform/io/Assets.h"
#include "platform/io/Files.h"
#include "shell/app/LoadingScene.h"
#include "support/GameDriver.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct StartUpTest : GameTest {
  // Expects the start to fail with the "damaged" text on screen and returns what went to stderr.
  // The capture spans launch() to quit(), so messages from shutting down are included. Google Test
  // allows one stderr capture at a time, so a caller must not have its own open.
  std::string errorsOfAFailedStart() {
    testing::internal::CaptureStderr();
    launch();
    settle();
    EXPECT_FALSE(isUp());
    EXPECT_NE(findText("damaged"), nullptr);
    quit();
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(StartUpTest, MakesANewPlayerAndFindsThemAgain) {
  play();
  const std::string uid = player().uid();
  EXPECT_THAT(uid, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_TRUE(player().isFirstEnterGame());
  EXPECT_EQ(player().createTime(), START_TIME);
  EXPECT_EQ(find<LoadingScene>(), nullptr);
  EXPECT_THAT(soundsPlayed(), Contains("BG_MUSIC"));
  EXPECT_THAT(analytics(), testing::IsSupersetOf({"newuser true", "level1 true"}));

  // The coins are set in memory alone; finding 4321 after the restart proves that leaving the game
  // stored them.
  act([this] { player().setCoin(4321); });
  restart();
  EXPECT_EQ(player().uid(), uid);
  EXPECT_EQ(player().coin(), 4321);
  EXPECT_EQ(player().loginTimes(), 2);
  EXPECT_FALSE(player().isFirstEnterGame());
  EXPECT_THAT(analytics(), Contains("end newuser minutes:0"));
}

TEST_F(StartUpTest, TheLoadingScreenIsUpBeforeTheFirstBundleAndCountsItsBytes) {
  launch();
  EXPECT_THAT(texts(&get<PreloaderUI>()), testing::ElementsAre("0%"));
  EXPECT_FALSE(service<Assets>().has("CoinIcon"));

  std::vector<double> fractions;
  const auto group = make<LoaderGroup>(4);
  act([&] {
    for (const auto& file : std::filesystem::directory_iterator(service<Profile>().contentDir / "asset"))
      group->addURL("asset/" + file.path().filename().string());
    // Attached before load(), or the first figure, which is checked below, could be missed.
    group->progressed.add({UNOWNED, [&](const ProgressSignal& progress) { fractions.push_back(progress.value()); }});
    group->load();
  });
  settle();
  ASSERT_FALSE(fractions.empty());
  // Progress may stand still but must not fall back, and it has to end at exactly 1.
  EXPECT_TRUE(std::ranges::is_sorted(fractions));
  EXPECT_EQ(fractions.back(), 1);
  EXPECT_LT(fractions.front(), 1.0 / 16) << "The first figure comes before the first bundle is whole";
}

TEST_F(StartUpTest, WithoutExtensionsItBehavesAsOnADesktop) {
  options.extensions = false;
  play();
  restart();
  EXPECT_EQ(player().uid(), "775045");
  EXPECT_EQ(Config::DEVICE().width(), 1066);
  EXPECT_EQ(Config::STYLE().baseStyle().font, "SimHei");
  EXPECT_TRUE(analytics().empty());
  for (const Json& login : calls(CallName::LOGIN)) EXPECT_FALSE(login.contains("isInit"));
}

TEST_F(StartUpTest, OnlyLandscapeIsAllowed) {
  play();
  EXPECT_TRUE(stage().requestOrientation(Orientation::ROTATED_LEFT));
  EXPECT_FALSE(stage().requestOrientation(Orientation::DEFAULT));
  EXPECT_FALSE(stage().requestOrientation(Orientation::UPSIDE_DOWN));
}

TEST_F(StartUpTest, ARepairReplacesWholeSections) {
  givenSave([](Json& save) {
    // The repair brings {"b": 2} for this section. Merging would leave both a and b; replacing
    // leaves b alone, while "kept", which the repair does not mention, stays.
    save["stale"] = {{"a", 1}};
    save["kept"] = 1;
  });
  Json user = saved()["user"];
  user["coin"] = 77;
  // The repair travels as a string of JSON inside the JSON reply, hence the dump(). It holds the
  // full user section, as whatever it left out would be lost in the replacement.
  reply(CallName::LOGIN, {{"repair", Json{{"user", user}, {"stale", {{"b", 2}}}}.dump()}});
  play();
  EXPECT_EQ(player().coin(), 77);
  EXPECT_EQ(saved()["stale"], Json({{"b", 2}}));
  EXPECT_EQ(saved()["kept"], 1);

  const Json envelope = Json::parse(http.requests().front().form->front().second);
  EXPECT_EQ(envelope["data"]["isInit"], 1);
  EXPECT_THAT(envelope["uid"].get<std::string>(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_THAT(envelope["key"].get<std::string>(), testing::MatchesRegex("[0-9]{1,3}"));
}

TEST_F(StartUpTest, ASlowRepairIsGivenTenSecondsAndThenIgnored) {
  givenSave([](Json& save) { save["user"]["coin"] = 5; });
  reply(CallName::LOGIN, {{"repair", R"({"user": {"coin": 77}, "late": 1})"}});
  http.hold("/api/user/login");
  launch();
  // At 9.9 seconds the loading screen still waits for the login; at 10.1 the game is up without
  // it.
  advanceMs(9900);
  EXPECT_NE(find<LoadingScene>(), nullptr);
  advanceMs(200);
  EXPECT_TRUE(isUp());
  http.release("/api/user/login");
  // The answer released after the deadline must leave no trace, neither its new section nor its 77
  // coins.
  EXPECT_FALSE(saved().contains("late"));
  EXPECT_EQ(player().coin(), 5);
}

TEST_F(StartUpTest, NoRepairIsAskedForWithoutWifi) {
  givenSave();
  // Set through the hook so that the start itself already finds no wifi; afterwards even leaving
  // the game sends no save.
  beforeLaunch = [] { service<LocalNetwork>().setConnections({.wifi = false}); };
  play();
  deactivate();
  for (const Json& login : calls(CallName::LOGIN)) EXPECT_FALSE(login.contains("isInit"));
  EXPECT_TRUE(calls(CallName::SAVE_DATA).empty());
}

TEST_F(StartUpTest, AServerThatAnswersGarbageChangesNothing) {
  givenSave([](Json& save) { save["user"]["coin"] = 5; });
  // Each text answers both the login, which may carry a repair, and the save, which may carry a
  // status. A repair with one bad section is refused whole: "items": 7 also keeps the coin of 1
  // from being applied. With a null code, the status of 1 does not count either.
  for (const auto* garbage : {"", "<html>", "7", R"({"code": 0})", R"({"code": 0, "data": {"repair": "{"}})",
                              R"({"code": 0, "data": {"repair": "{\"user\": {}}"}})",
                              R"({"code": 0, "data": {"repair": "{\"user\": {\"coin\": 1}, \"items\": 7}"}})",
                              R"({"code": 0, "data": {"repair": "[1]", "user": 3, "mails": 1, "discounts": []}})",
                              R"({"code": null, "data": {"repair": "{\"user\": {}}", "status": 1}})"}) {
    SCOPED_TRACE(garbage);
    http.reply("/api/user/login", garbage);
    http.reply("/api/user/set", garbage);
    restart();
    leaveAndReturn();
    EXPECT_EQ(player().coin(), 5);
    EXPECT_EQ(player().status(), 0);
  }
}

TEST_F(StartUpTest, AFaultyConfigurationIsNamedAndOverwritesNoSave) {
  // The complaint gives the path to the fault, array positions included: jobs.1 is the second job,
  // cut down here to a single value. A null section is reported as missing.
  const std::pair<Edit, std::string> cases[] = {
      {[](Json& data) { data.erase("missions"); }, "\"data.missions\" is missing"},
      {[](Json& data) { data["configMap"]["jobs"][1] = {1}; }, "\"data.configMap.jobs.1\" must hold at least 5"},
      {[](Json& data) { data["configMap"].erase("openRooms"); }, "\"data.configMap.openRooms\" is missing"},
      {[](Json& data) { data["items"] = 3; }, "\"data.items\" must be an object"},
      {[](Json& data) { data = nullptr; }, "\"data\" is missing"}};
  givenSave();
  const Json before = storeFile("UserData");
  for (const auto& [damage, complaint] : cases) {
    editConfig(damage);
    EXPECT_THAT(errorsOfAFailedStart(), HasSubstr("config/config.data: " + complaint));
  }
  std::filesystem::remove(options.profile.contentDir / "config/config.data");
  testing::internal::CaptureStderr();
  // Spelled out instead of using errorsOfAFailedStart(), because the message boxes have to be read
  // before quit().
  launch();
  settle();
  EXPECT_THAT(dynamic_cast<RecordedAlerts&>(service<Alerts>()).messages,
              testing::ElementsAre(HasSubstr("config/config.data: cannot be read")))
      << "The player is told in a message box too";
  quit();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("config/config.data: cannot be read"));
  // None of the failed starts may have touched the save, not even by writing defaults over it.
  EXPECT_EQ(storeFile("UserData"), before);
}

TEST_F(StartUpTest, DamagedBundlesAreNamedAndTheStartGoesOnWithoutAMessageBox) {
  editConfig([](Json&) {});
  for (const char* bundle : {"asset/sound.bundle", "asset/item10.bundle"})
    replaceFile(options.profile.contentDir / bundle, "no zip");
  // The start succeeds, but the things that were in the unreadable bundles are missed later and
  // reported one by one.
  expectProblem("BG_MUSIC");
  expectProblem("1010");  // the picture of a thing in the house, from the second bundle
  testing::internal::CaptureStderr();
  launch();
  settle();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_THAT(errors, HasSubstr("asset/sound.bundle cannot be read"));
  EXPECT_THAT(errors, HasSubstr("asset/item10.bundle cannot be read"));
  EXPECT_THAT(dynamic_cast<RecordedAlerts&>(service<Alerts>()).messages, testing::IsEmpty())
      << "a message box would hold the start until the player closed it";
  EXPECT_TRUE(isUp());
  EXPECT_TRUE(soundsPlayed().empty());
}

TEST_F(StartUpTest, FaultyInitialUserDataStopsTheStartAndStoresNothing) {
  // No save is given, so the start depends on the initial user data. It is first valid JSON
  // without its user section, then not JSON at all; both times the file is named.
  editInitialUser([](Json& userData) { userData.erase("user"); });
  EXPECT_THAT(errorsOfAFailedStart(), HasSubstr("initial-user.json"));
  replaceFile(options.profile.contentDir / "config/initial-user.json", "{");
  EXPECT_THAT(errorsOfAFailedStart(), HasSubstr("initial-user.json"));
  EXPECT_TRUE(storeFile("UserData").is_null());
}

TEST_F(StartUpTest, AnUncaughtErrorReachesAnalyticsAndTheGameGoesOn) {
  givenSave([](Json& save) { save["user"]["ucode"] = "1234"; });
  play();
  expectProblem("boom");
  act([] { throw std::runtime_error("boom"); });
  // The entry carries the player's ucode, 1234, ahead of the message.
  EXPECT_THAT(analytics(), Contains("error 1234 boom"));
  EXPECT_TRUE(isUp());

  // What is thrown need not be an error object; it is reported all the same, and the game still saves.
  expectProblem("error");
  act([] { throw 42; });
  EXPECT_THAT(analytics(), Contains("error 1234 error"));
  EXPECT_TRUE(isUp());
  // Changed after both errors, so finding 77 in the save shows that storing still works.
  act([&] { player().setCoin(77); });
  quit();
  EXPECT_EQ(saved()["user"]["coin"], 77);
}

}  // namespace
}  // namespace velmora
