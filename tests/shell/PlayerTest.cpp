/*
 * Follows the player's figures from the setters to the level, the store file and analytics, and
 * checks when notifications are posted. Changes of amounts wait for a delay before they are
 * written, while items are written at once. The tests therefore move the clock in small steps, or
 * not at all, and look at the file in between.
 */
#include "platform/extensions/LocalNotifications.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/SettingDataManager.h"
#include "shell/native/NotificationUtil.h"
#include "support/GameDriver.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct PlayerTest : GameTest {
  // Reading must not itself bring on a write: the test of the delay still has to find the old
  // value here while a change is waiting.
  Json savedNow() const { return storeFile("UserData")["UserData"]; }
};

TEST_F(PlayerTest, ExperienceClimbsLevelByLevelAndStopsAtTheEndOfTheTable) {
  editConfig([](Json& data) {
    data["userLevels"] = Json::parse(R"({"1": {"exp": 100}, "2": {"exp": 150}, "3": {"exp": 200}, "4": {"exp": 50}})");
  });
  play();
  const auto model = make<PlayerModel>();
  model->fill({{"level", 1}, {"experience", 40}});
  std::vector<int> levels;
  model->levelChanged.add({UNOWNED, [&] { levels.push_back(model->level()); }});

  // Level 1 takes 100 of the 260 and level 2 takes 150, which leaves 10 of the 200 that level 3
  // needs.
  model->setExperience(260);
  EXPECT_EQ(std::tuple(model->experience(), model->maxExperience()), std::tuple(10, 200));
  // The call sets the experience and does not add to it: 1000 less the 200 of level 3 leaves 800.
  // Level 4 is the last in the table, so the 800 stay although its own figure is 50.
  model->setExperience(1000);
  EXPECT_THAT(levels, ElementsAre(2, 3, 4));
  EXPECT_EQ(model->experience(), 800);
  EXPECT_THAT(analytics(), testing::IsSupersetOf({"end level3", "level4 true"}));

  model->setSocialExp(25);
  EXPECT_EQ(std::tuple(model->socialLevel(), model->socialExp(), model->maxSocialExp()), std::tuple(3, 2, 50));
}

TEST_F(PlayerTest, ChangesAreWrittenASecondAfterTheLastOfThem) {
  givenSave([](Json& save) { save["user"]["coin"] = 100; });
  play();
  for (const int coin : {70, 70, 80}) {
    act([&] { player().setCoin(coin); });
    advanceMs(450);
  }
  // The last change came at 900 ms and the clock is now at 1850, 950 ms later, so nothing is
  // written yet. Counted from the first change, the delay would have ended long ago. The next 100
  // ms pass the full second.
  advanceMs(500);
  EXPECT_EQ(savedNow()["user"]["coin"], 100);
  advanceMs(100);
  EXPECT_EQ(savedNow()["user"]["coin"], 80);
  EXPECT_THAT(analytics(), ElementsAre("usecoin levelSpan:1-5 coin:30", "getcoin levelSpan:1-5 coin:10"));
}

TEST_F(PlayerTest, ItemsAreWrittenAtOnceEvenWithoutTheirSection) {
  play();
  auto& data = GameDataManager::getInstance();
  act([&] {
    // This save has no "items", so the first addItem has to make the section. Deleting the absent
    // 9 must do no harm.
    data.saveToLocal({{"user", player().encode()}});
    data.addItem(7, "seven");
    data.addItem(8, "eight");
    data.deleteItem(7);
    data.deleteItem(9);
  });
  EXPECT_EQ(savedNow()["items"].dump(), R"({"8":"eight"})");
}

TEST_F(PlayerTest, AFailedWriteIsReportedToAnalytics) {
  play();
  // A folder that has the name of the temporary file makes the write fail.
  std::filesystem::create_directory(options.profile.folder() / "UserData.json.tmp");
  deactivate();
  EXPECT_THAT(analytics(), Contains(testing::StartsWith("error [GameDataManager/flush]")));
}

TEST_F(PlayerTest, ARecordIsReadLenientlyAndWrittenWithThisDevicesFacts) {
  givenSave([](Json& save) {
    save["user"].update(
        Json::parse(R"({"coin": "12", "cash": -3, "level": 1.9, "hat": 1, "locale": "fr", "version": "0.1",
                                        "rawdata": {"resetTimes": 9}, "connectData": 5})"));
  });
  play();
  Json user = saved()["user"];
  EXPECT_EQ(std::tuple(user["coin"], user["cash"], user["level"], user["locale"]), std::tuple(12, 0, 1, "en_US"));
  EXPECT_EQ(user["version"], user["rawdata"]["version"]);
  EXPECT_EQ(std::tuple(user["rawdata"]["resetTimes"], user["rawdata"]["hasInviteCode"]), std::tuple(0, false));
  EXPECT_FALSE(user.contains("hat")) << "a key of no field is dropped, as the reading skips it";
  EXPECT_THAT(analytics(), Contains(testing::HasSubstr(R"(the player's "connectData" could not be read)")));
}

TEST_F(PlayerTest, NotificationsArePostedOnlyInTheBackgroundAndBySetting) {
  play();
  const auto& posted = service<LocalNotifications>().posted();
  act([] { NotificationUtil::notifyCollection("in front"); });
  deactivate();
  act([] {
    SettingDataManager::getInstance().setOn(Setting::DELIVER_NOTIFY, false);
    NotificationUtil::notifyDeliveryItem(4, "switched off");
    NotificationUtil::notifyBuildRoom("r3", "built");
  });
  // A single key shows that neither the message sent in front nor the one switched off was posted.
  ASSERT_THAT(posted, ElementsAre(testing::Key("roombuild_r3")));
  EXPECT_EQ(posted.at("roombuild_r3")["alertBody"], "built");
  EXPECT_THAT(analytics(), Contains("notifyBack type:roombuild"));
  activate();
  EXPECT_TRUE(posted.empty());
}

}  // namespace
}  // namespace velmora
