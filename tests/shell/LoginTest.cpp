/*
 * Drives the game through its login and checks the popups, the player and the save that follow. A
 * test sets the reply first and then starts, restarts or returns to the game, because the next
 * login is what uses it. Restarts take the time spent away in seconds and carry the state on, so
 * the rows of a table of visits depend on their order.
 */
#include "config/Config.h"
#include "platform/core/Text.h"
#include "shell/account/AccountPopups.h"
#include "support/GameDriver.h"
#include "ui/popup/DailyRewardPopup.h"
#include "ui/popup/NewItemsPopup.h"
#include "ui/popup/ResetGamePopup.h"
#include "ui/popup/UpdatePopups.h"

namespace velmora {
namespace {

constexpr int DAY = Game::DAY_SECOND;

struct LoginTest : GameTest {
  /// The classes of the open popups, the topmost first.
  std::string popups() const {
    std::vector<std::string> names;
    for (const PopupBase* popup : findAll<PopupBase>()) names.push_back(className(typeid(*popup)));
    return join(names, " ");
  }

  // Open popups are removed first, so that what shows afterwards comes from this reply alone.
  void logInAgain(const char* data) {
    act([] { Game::popupManager().removeAll(); });
    reply(CallName::LOGIN, Json::parse(data));
    leaveAndReturn();
  }
};

TEST_F(LoginTest, EachReplyBringsUpItsPopups) {
  // In these rows a recovery comes only with status 0, a uid and a level above that of a new
  // player: level 9 brings it, level 1 does not. A "repair" key holds it back even when null. With
  // status 1 and a higher version both popups open, the update on top.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"status": 0, "appVersion": "1.0"})", ""},
      {R"({"status": 1, "user": {"level": 9}})", "ResetGamePopup"},
      {R"({"status": 0, "user": {"uid": "defaultplayer", "level": 9}})", "RecoverDataPopup"},
      {R"({"status": 0, "user": {"level": 9}})", ""},
      {R"({"status": 0, "user": {"uid": "defaultplayer", "level": 1}})", ""},
      {R"({"user": {"uid": "defaultplayer", "level": 9}})", ""},
      {R"({"status": 0, "user": {"uid": "defaultplayer", "level": 9}, "repair": null})", ""},
      {R"({"status": 1, "appVersion": "99.0"})", "UpdateGamePopup ResetGamePopup"}};
  givenSave();
  play();
  for (const auto& [data, expected] : cases) {
    logInAgain(data);
    EXPECT_EQ(popups(), expected) << data;
  }
}

TEST_F(LoginTest, TheReplyNamesThePlayerAndTheirVipState) {
  play();
  EXPECT_EQ(player().vipStatus(), VIPStatus::OFFLINE);
  logInAgain(R"({"ucode": "4820", "inviteCode": "JOIN", "vipStatus": true, "vipDays": 9, "vipExpire": "soon"})");
  EXPECT_EQ(std::tuple(Config::HOST().ucode(), Config::HOST().inviteCode(), player().vipExpire(), Game::isVIP()),
            std::tuple("4820", "JOIN", "soon", true));
  EXPECT_EQ(saved()["user"]["ucode"], "4820");
  // The state came as true above and comes as 0 here; both forms are read.
  logInAgain(R"({"vipStatus": 0})");
  EXPECT_FALSE(Game::isVIP());
}

TEST_F(LoginTest, TheUpdateReminderSparesTheFirstRunAndThenComesEveryThreeDays) {
  // Compared as text, 1.0.10 would sort before 1.0.9 and bring no reminder, so the parts have to
  // count as numbers.
  reply(CallName::LOGIN, {{"appVersion", "1.0.10"}});
  editConfig([](Json& data) { data["init"]["appVersion"] = "1.0.9"; });
  play();
  EXPECT_EQ(find<UpdateGamePopup>(), nullptr);
  // The last two rows add up to exactly three days since the reminder: 60 seconds short brings
  // none, and the remaining 60 bring it.
  for (const auto& [away, reminds] : {std::pair{0, true}, {3 * DAY - 60, false}, {60, true}}) {
    restart(away);
    EXPECT_EQ(find<UpdateGamePopup>() != nullptr, reminds) << away;
  }
}

TEST_F(LoginTest, TheDailyStreakGrowsWrapsAndBreaksEvenAfterAnOfflineFirstRun) {
  editConfig([](Json& data) { data["configMap"]["dailyReward"] = {10, 20, 30}; });
  play();
  reply(CallName::LOGIN);
  struct Visit {
    int daysAway, streak;
    bool rewarded;
  };
  // With three rewards the streak counts 0, 1, 2 and then 0 again. A second visit on one day earns
  // nothing, two days away start over at 0, and a clock set back by a day drops the streak without
  // a reward.
  for (const auto [daysAway, streak, rewarded] : {Visit{0, 0, true},
                                                  {0, 0, false},
                                                  {1, 1, true},
                                                  {1, 2, true},
                                                  {1, 0, true},
                                                  {1, 1, true},
                                                  {2, 0, true},
                                                  {1, 1, true},
                                                  {-1, 0, false}}) {
    restart(daysAway * DAY);
    EXPECT_EQ(std::tuple(player().loginDays(), find<DailyRewardPopup>() != nullptr), std::tuple(streak, rewarded));
  }
}

TEST_F(LoginTest, NewItemsAreAnnouncedOnThreeDaysOfEachVersion) {
  editConfig([](Json& data) { data["init"]["newItems"] = {"1010"}; });
  play();
  EXPECT_EQ(find<NewItemsPopup>(), nullptr);
  // Thirty-one days on from January is the same day of the month.
  for (const auto& [daysAway, announced] :
       {std::pair{0, true}, {0, false}, {31, false}, {1, true}, {1, true}, {1, false}}) {
    restart(daysAway * DAY);
    EXPECT_EQ(find<NewItemsPopup>() != nullptr, announced) << daysAway;
  }
  editConfig([](Json& data) { data["init"]["appVersion"] = "99"; });
  restart();
  EXPECT_NE(find<NewItemsPopup>(), nullptr);
}

TEST_F(LoginTest, AResetStartsOverUnderTheSameIdentity) {
  givenSave([](Json& save) {
    save["user"].update({{"coin", 99999}, {"level", 2}, {"ucode", "4820"}});
    save["stale"] = 1;
  });
  // Flags lie outside the user data, so the reset must leave this one while it drops "stale".
  givenFlag("kept", 1);
  const Json before = saved()["user"];
  reply(CallName::LOGIN, {{"status", 1}});
  play();
  tapText("OK", &get<ResetGamePopup>());

  Json after = saved();
  for (const auto* key : {"uid", "ucode", "createTime"}) EXPECT_EQ(after["user"][key], before.at(key)) << key;
  EXPECT_EQ(std::tuple(after["user"]["level"], after["user"]["status"], after["user"]["rawdata"]["resetTimes"]),
            std::tuple(1, 0, 1));
  EXPECT_LT(player().coin(), 99999);
  EXPECT_FALSE(after.contains("stale"));
  EXPECT_EQ(savedFlag("kept"), 1);
  EXPECT_EQ(calls(CallName::SAVE_DATA).at(0)["user"], after["user"]);
}

}  // namespace
}  // namespace velmora
