/*
 * Drives the account popups of a running game against scripted server replies and checks which
 * data survives. A second account, held in `other`, plays the server's copy: a test scripts
 * replies, opens the choice of accounts by a connection or by a login, and picks a row. The
 * results are read from three places: the player in memory, the save on disk and the calls that
 * were posted. Replies must be scripted before the step that makes the game ask for them.
 */
#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "platform/extensions/Facebook.h"
#include "platform/io/Files.h"
#include "shell/account/AccountPopups.h"
#include "support/GameDriver.h"
#include "ui/info/DesignArea.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so each begins with a running game at 10 cash and
// 500 coins. The other account has 40 cash and 8000 coins, so the amounts alone tell whose data
// was taken.
struct AccountTest : GameTest {
  AccountTest() {
    givenSave([](Json& save) { save["user"].update({{"cash", 10}, {"coin", 500}}); });
    // Copied from the save before play() starts the game, so the other account is a complete save
    // that differs just in the user fields set below.
    other = saved();
    other["user"].update({{"uid", "other"}, {"level", 2}, {"coin", 8000}, {"cash", 40}, {"connectId", "default"}});
    play();
  }

  void connect() {
    act([] { Game::popupManager().popup(make<ConnectSocialPopup>().get()); });
    settle();
    tap(get<ConnectSocialPopup>().connectButton());
    settle();
  }

  // The existAccount in the reply is what turns a plain connection into a choice between two
  // accounts.
  void connectToTakenAccount() {
    reply(CallName::CONNECT_PLATFORM, {{"existAccount", other["user"]}});
    connect();
  }

  // Picks the device's row for true and the server's for false, told apart by the account's isNew
  // flag. Returning right after the tap matters, as the rows may be gone once the popups settle.
  // FAIL() leaves just this helper, so the calling test runs on after it.
  void choose(bool onDevice) {
    for (AccountBar* row : findAll<AccountBar>()) {
      if (row->account.isNew == onDevice) {
        tapText("Choose", row);
        return settle();
      }
    }
    FAIL() << "No account is offered";
  }

  // The login reply carries the player's own uid, so the choice comes from a differing state of
  // the same account and not from a connection.
  void offerRecovery() {
    reply(CallName::LOGIN, {{"status", 0}, {"user", {{"uid", player().uid()}, {"level", 2}}}});
    leaveAndReturn();
  }

  Json other;
};

TEST_F(AccountTest, AFirstConnectionIsStoredAndRewarded) {
  reply(CallName::CONNECT_PLATFORM, nullptr);
  connect();
  const Json connection = {
      {"name", "Default"}, {"avatar", "http://scripted.test/default/picture?type=normal"}, {"type", "fb"}};
  EXPECT_EQ(calls(CallName::CONNECT_PLATFORM).at(0), (Json{{"connectId", "default"}, {"connectData", connection}}));
  tapText("OK", &get<RewardPopup>());
  // The 10 cash of the save plus a reward of 5, checked after OK is tapped.
  EXPECT_EQ(player().cash(), 15);
  EXPECT_EQ(find<DesignArea>(), nullptr) << "The friends panel takes its place";
  EXPECT_EQ(saved()["user"]["connectData"], connection);
}

TEST_F(AccountTest, AConnectionThatDoesNotComeAboutPaysNothing) {
  using enum Facebook::LoginBehaviour;
  struct Case {
    Facebook::LoginBehaviour login;
    const char* name;
    ServerCode code;
    std::string message;
  };
  std::map<std::string, std::vector<double>> widths;
  // Naming Case in the first element is enough for the list's type to be deduced. An empty message
  // stands for an outcome that shows no popup at all: a cancelled login, or USER_NOT_EXIST from
  // the server. The third case logs in but has an empty name, and that counts as a failure too.
  for (const auto& [login, name, code, message] : {Case{CANCEL, "Ann", ServerCode::SUCCESS, ""},
                                                   {FAIL, "Ann", ServerCode::SUCCESS, "could not connect"},
                                                   {SUCCEED, "", ServerCode::SUCCESS, "could not connect"},
                                                   {SUCCEED, "Ann", ServerCode::MAX_CONNECT_DEVICE, "too many devices"},
                                                   {SUCCEED, "Ann", ServerCode::USER_NOT_EXIST, ""}}) {
    service<Facebook>().loginBehaviour = login;
    service<Facebook>().identity = {"ann", name};
    refuse(CallName::CONNECT_PLATFORM, code);
    connect();
    EXPECT_EQ(findAll<PopupBase>().size(), message.empty() ? 0 : 1) << message;
    EXPECT_TRUE(message.empty() || findText(message) != nullptr) << message;
    if (!message.empty()) widths[message].push_back(get<MessagePopup>().width());
    EXPECT_FALSE(player().hasConnected());
  }
  // Must be fatal: indexing the map creates an empty vector for a missing message, and reading its
  // element 0 would then be undefined.
  ASSERT_THAT(widths["could not connect"], testing::SizeIs(2));
  EXPECT_LT(widths["could not connect"][0], widths["too many devices"].at(0)) << "Only that one is wider than usual";
}

TEST_F(AccountTest, TakingTheOtherAccountReplacesTheDataButNotTheIdentity) {
  const std::string uid = player().uid();
  reply(CallName::GET_USER_DATA, other);
  connectToTakenAccount();
  choose(false);
  EXPECT_EQ(calls(CallName::GET_USER_DATA).at(0)["uid"], "other");
  EXPECT_EQ(calls(CallName::SAVE_DATA).at(0)["user"]["coin"], 8000);
  // The reward is added on top of the data taken over: 40 cash and 5 more give the 45 expected
  // after the restart, which also shows that the result reached the disk.
  tapText("OK", &get<RewardPopup>());
  restart();
  EXPECT_EQ(std::tuple(player().uid(), player().level(), player().coin(), player().cash()),
            std::tuple(uid, 2, 8000, 45));
}

// A copy whose things stand in a room that it holds locked needs repair, so it moves in only where nothing better is at
// hand: after a start anew, in place of a save that could not be read.
TEST_F(AccountTest, TheOtherAccountsHouseMovesInAndRoomsThatHoldItemsAreOpened) {
  Json sofa = other["items"].back();
  sofa.update({{"id", 900}, {"gid", "1010"}, {"roomId", "r1"}, {"x", 32}, {"y", 8}, {"z", 0}, {"o", 1}});
  other["items"]["900"] = sofa;
  // The files are replaced while no game is running. With the previous save removed and a lone
  // brace that does not parse as JSON, neither file gives a save to start from.
  quit();
  std::filesystem::remove(options.profile.folder() / "UserData.previous");
  replaceFile(options.profile.folder() / "UserData.json", "{");
  reply(CallName::GET_USER_DATA, other);
  reply(CallName::LOGIN, {{"status", 0}, {"user", {{"uid", "other"}, {"level", 2}}}});
  play();
  choose(false);

  Json posted = calls(CallName::SAVE_DATA).back();
  Json& rooms = posted["houses"]["beijing"]["rooms"];
  EXPECT_EQ(posted["items"]["900"]["roomId"], "r1");
  // r1 holds the sofa and is now open, with status 0, a build index and a tile. The check on r3
  // shows that the rest of the house is not simply opened along with it.
  EXPECT_EQ(std::tuple(rooms["r1"]["status"], rooms["r1"]["buildIndex"], rooms["r1"]["tile"]),
            std::tuple(0, 2, "5023"));
  EXPECT_NE(rooms["r3"]["status"], 0);
}

TEST_F(AccountTest, KeepingTheDevicesAccountOrCancellingLoadsNothing) {
  reply(CallName::GET_FRIENDS_LIST);
  connectToTakenAccount();
  choose(true);
  EXPECT_TRUE(player().hasConnected());
  EXPECT_EQ(find<PopupBase>(), nullptr);

  // Connects again on top of the connection just kept, so cancelling has something to undo. The
  // last check covers both halves: neither choice loads the other account.
  connectToTakenAccount();
  tap(get<SelectAccountPopup>().cancelBindButton());
  EXPECT_FALSE(player().hasConnected());
  EXPECT_EQ(calls(CallName::CANCEL_CONNECT).size(), 1);
  EXPECT_TRUE(calls(CallName::GET_USER_DATA).empty());
}

TEST_F(AccountTest, AnAccountThatCannotBeTakenUndoesTheConnectionAndKeepsTheData) {
  // Raw answers, so that the envelope itself can be wrong: an error code, no data, empty data, and
  // a user from version 99.0.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"code": 100})", "could not be loaded"},
      {R"({"code": 0})", "could not be loaded"},
      {R"({"code": 0, "data": {}})", "could not be loaded"},
      {R"({"code": 0, "data": {"user": {"version": "99.0", "coin": 1}}})", "newer version"}};
  for (const auto& [answer, message] : cases) {
    http.reply(std::string(CallName::GET_USER_DATA), answer);
    connectToTakenAccount();
    choose(false);
    EXPECT_NE(findText(message), nullptr) << answer;
    EXPECT_EQ(findAll<PopupBase>().size(), 1) << answer;
    // Cash still at 10 shows that no reward was paid. Being disconnected again also lets the next
    // case start from the same state.
    EXPECT_EQ(std::tuple(player().hasConnected(), player().coin(), player().cash()), std::tuple(false, 500, 10));
  }
  EXPECT_TRUE(calls(CallName::SAVE_DATA).empty());
}

TEST_F(AccountTest, AnAccountThatArrivesAfterTenSecondsIsIgnored) {
  const std::string path(CallName::GET_USER_DATA);
  reply(path, other);
  // Holds back a valid answer until the ten seconds have passed, so the time is the sole reason to
  // ignore it. Here the connection stays, unlike after the unusable answers in the test above.
  http.hold(path);
  connectToTakenAccount();
  choose(false);
  EXPECT_NE(find<LoadingPopup>(), nullptr);
  skipSeconds(10);
  http.release(path);
  settle();
  EXPECT_NE(findText("could not be loaded"), nullptr);
  EXPECT_EQ(std::tuple(player().hasConnected(), player().coin()), std::tuple(true, 500));
}

// Whether the player picks it in the recovery popup or in the choice of a connection, the server's copy is taken as a
// file would be: what the check must repair never takes the place of a whole save, which stays, and the player is told.
TEST_F(AccountTest, TheServersCopyIsTakenOnlyWhereItIsNoWorseThanTheSaveHere) {
  const Json here = saved();
  // The return type must be spelled out: without it the lambda would return a copy, and the damage
  // would never reach the account.
  const auto items = [](Json& copy) -> Json& { return copy["items"]; };
  struct Case {
    std::string name;
    Edit damage;
    bool taken;
  };
  const Case cases[] = {
      {"as the server keeps it", [](Json&) {}, true},
      {"an item under a key that is no id",
       [&](Json& copy) {
         items(copy)["picture"] = items(copy)["7"];
         items(copy).erase("7");
       },
       false},
      {"coins below none", [](Json& copy) { copy["user"]["coin"] = -5; }, false},
      {"rooms that cannot be read", [](Json& copy) { copy["houses"] = {1}; }, false},
  };
  for (const auto& [name, damage, taken] : cases) {
    for (const bool connecting : {false, true}) {
      SCOPED_TRACE(name + (connecting ? ", by a connection" : ", by recovery"));
      // Puts the original save back for each of the eight rounds, since a round that takes the
      // copy leaves 8000 coins behind.
      givenSave([&](Json& save) { save = here; });
      play();
      Json copy = other;
      damage(copy);
      reply(CallName::GET_USER_DATA, copy);
      connecting ? connectToTakenAccount() : offerRecovery();
      choose(false);
      const auto refusals = std::ranges::count(readMessages(), Lang::getWord("popup", "server_data_refused"));
      EXPECT_EQ(refusals, taken ? 0 : 1);
      EXPECT_EQ(std::tuple(player().coin(), player().cash()), taken ? std::tuple(8000, 40) : std::tuple(500, 10));
      // Refusing the copy must undo the connection as well. Recovery makes no connection, so there
      // is nothing to check for it.
      if (connecting) {
        EXPECT_EQ(player().hasConnected(), taken);
      }
      EXPECT_EQ(saved()["user"]["coin"], taken ? 8000 : 500);
    }
  }
}

// After a start anew, in place of a save that could not be read, nothing better than a copy with repairs is at hand.
TEST_F(AccountTest, AfterANewStartTheServersCopyIsTakenWithItsRepairsAndTold) {
  quit();
  std::filesystem::remove(options.profile.folder() / "UserData.previous");
  replaceFile(options.profile.folder() / "UserData.json", "{");
  // A value the check has to repair: -5 coins become 0, while level 2 and 40 cash come through
  // unchanged.
  other["user"]["coin"] = -5;
  reply(CallName::GET_USER_DATA, other);
  reply(CallName::LOGIN, {{"status", 0}, {"user", {{"uid", "other"}, {"level", 2}}}});
  play();
  choose(false);
  const auto told = readMessages();
  EXPECT_EQ(std::ranges::count(told, Lang::getWord("popup", "server_data_repaired")), 1) << "once";
  EXPECT_EQ(std::tuple(player().level(), player().coin(), player().cash()), std::tuple(2, 0, 40));
  EXPECT_THAT(analytics(), Contains(HasSubstr("read with repairs: the player's \"coin\" was -5, and is now 0")));
}

// Offered because the save here needed repair, the server's copy may stand no higher than the device's: the row that
// the player picks is the data that stays, whatever the levels.
TEST_F(AccountTest, AfterARepairHereThePickedRowIsTheDataThatStaysAtAnyLevel) {
  const std::string uid = player().uid();
  for (const int serverLevel : {1, 2}) {
    for (const bool onDevice : {true, false}) {
      SCOPED_TRACE(fmt::format("server at level {}, {} picked", serverLevel, onDevice ? "the device" : "the server"));
      quit();
      givenSave([](Json& save) { save["user"].update({{"level", 2}, {"coin", -5}}); });
      // Without the previous save, the damaged one has to be repaired instead of being replaced by
      // an older whole one.
      std::filesystem::remove(options.profile.folder() / "UserData.previous");
      Json copy = other;
      copy["user"].update({{"uid", uid}, {"level", serverLevel}});
      reply(CallName::GET_USER_DATA, copy);
      reply(CallName::LOGIN, {{"status", 0}, {"user", {{"uid", uid}, {"level", serverLevel}}}});
      play();
      // Counted after the start and compared as a difference, so loads from earlier rounds do not
      // matter. Picking the server's row adds one load, picking the device's adds none.
      const auto loads = calls(CallName::GET_USER_DATA).size();
      choose(onDevice);
      // The device's coins are 0 because its -5 was repaired. With the server at level 2 the
      // levels are equal, and the coins alone tell which row won.
      EXPECT_EQ(std::tuple(player().level(), player().coin()),
                onDevice ? std::tuple(2, 0) : std::tuple(serverLevel, 8000));
      EXPECT_EQ(calls(CallName::GET_USER_DATA).size(), loads + (onDevice ? 0 : 1));
      if (onDevice) {
        EXPECT_EQ(calls(CallName::SAVE_DATA).back()["forceSave"], 1);
        EXPECT_NE(findText(Lang::getWord("popup", "save_repaired")), nullptr) << "still told of the repair here";
      }
    }
  }
}

TEST_F(AccountTest, RecoveryForcesTheDevicesDataOrTakesTheServersWithoutAReward) {
  offerRecovery();
  choose(true);
  // The forceSave flag marks the device's data as the pick, even though the login reported another
  // state.
  EXPECT_EQ(calls(CallName::SAVE_DATA).back()["forceSave"], 1);
  EXPECT_EQ(player().coin(), 500);

  reply(CallName::GET_USER_DATA, other);
  offerRecovery();
  choose(false);
  // Cash is exactly 40, not the 45 that a connection ends with, and no popup is left to pay more.
  EXPECT_EQ(std::tuple(player().coin(), player().cash()), std::tuple(8000, 40));
  EXPECT_EQ(find<PopupBase>(), nullptr);
}

}  // namespace
}  // namespace velmora
