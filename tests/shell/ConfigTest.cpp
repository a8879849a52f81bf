/*
 * Checks how configuration values become the prices, tables, rooms, screen sizes and versions that
 * the game asks for. Tests that need the whole game change the configuration first and then start
 * it, while tables, rooms and version comparison are tried directly on small inputs. Most expected
 * numbers sit on a bound or are rounded down, so they pin the edge rules.
 */
#include "config/Config.h"
#include "config/ConfigNode.h"
#include "shell/native/GAUtil.h"
#include "support/GameDriver.h"

namespace velmora {
namespace {

struct ConfigTest : GameTest {
  /// Plays with the given changes merged into the configuration.
  void playWith(const char* patch) {
    // A merge patch joins objects key by key, replaces arrays whole and removes a key whose value
    // is null.
    editConfig([patch](Json& data) { data.merge_patch(Json::parse(patch)); });
    play();
  }
};

TEST_F(ConfigTest, PricesFollowDiscountsAndVipButResaleValuesDoNot) {
  expectProblem("itemsname");
  playWith(R"({"items": {"coins": {"coin": "999", "cate": "a:b", "canPass": 1, "zSize": 2, "isOrt": 2},
                         "gems": {"cash": 3, "cate": "system", "parts": "9001_2"}, "fixed": {"coin": 10, "sellCoin": 50}},
               "configMap": {"vipPromot": {"coinDiscount": 0.9}}})");
  ItemVO& coins = *Config::ITEMS().getItemVO("coins");
  ItemVO& gems = *Config::ITEMS().getItemVO("gems");
  coins.setCoinDiscount(0.7);
  gems.setCashDiscount(0.7);
  // 999 * 0.7 is 699.3, rounded down to 699. For a VIP, another 0.9 gives 629, while originCoin
  // stays at 699. The resale value is a tenth of the undiscounted 999, rounded down to 99.
  EXPECT_EQ(coins.coin(), 699);
  player().setVipStatus(VIPStatus::IS_VIP);
  EXPECT_EQ(std::tuple(coins.coin(), coins.originCoin(), coins.homeValue(), coins.sellCoin()),
            std::tuple(629, 699, 99, 99));
  EXPECT_EQ(std::tuple(gems.cash(), gems.homeValue(), gems.sellCoin()), std::tuple(3, 540, 540));
  // A configured sellCoin wins over the value derived from the price.
  EXPECT_EQ(Config::ITEMS().getItemVO("fixed")->sellCoin(), 50);

  EXPECT_EQ(std::tuple(coins.cate(), coins.subCate(), coins.zSize(), coins.isOrt()), std::tuple("a", "b", 0, false));
  EXPECT_EQ(std::tuple(gems.cate(), gems.subCate(), gems.isCominationItem()), std::tuple("system", "", true));
  EXPECT_EQ(Config::ITEMS().getItemVO("none"), nullptr);
}

TEST(RangeTableTest, ExcludesTheLowBoundAndMissesWithZero) {
  const Json rows = Json::parse("[[0, 60, 1], [60, 600, 5], [500, 3600, 10]]");
  const RangeTable table{ConfigNode(rows)};
  // A row matches when low < x <= high, so 60 belongs to the first row and 61 to the second. 600
  // lies in the last two rows, and the earlier one wins with 5.
  for (const auto& [x, value] : {std::pair{-1, 0}, {0, 0}, {60, 1}, {61, 5}, {600, 5}, {3600, 10}, {3601, 0}}) {
    EXPECT_EQ(table.lookUp(x), value) << x;
  }
  EXPECT_EQ(table.lastLow(), 500);
}

TEST_F(ConfigTest, LevelTablesIncludeBothBoundsAndJobsSortVipFirst) {
  playWith(R"({"configMap": {"openRooms": [[1, 5, 2, 1000, 600], [6, 10, 3, 5000, 3600]],
                             "homeCareAppear": [[1, 10, 2, 1], [11, 99, 4, 3]],
                             "jobs": [[1, 600, 10, 1, 0], [2, 300, 5, 1, 0], [3, 900, 50, 5, 1]],
                             "dailyReward": [10, 20, 31], "vipPromot": {"loginPrize": 1.5}}})");
  const auto& rooms = Config::ROOM();
  EXPECT_EQ(std::tuple(rooms.getUnlockRoomNum(5), rooms.getUnlockRoomNum(6), rooms.getUnlockRoomNum(11)),
            std::tuple(2, 3, 0));
  // Cost and time are looked up by the room count in the third column: 3 finds 5000, while 1 is in
  // no row and gives 0. Level 6 begins a row and can unlock, level 7 lies inside it and cannot.
  EXPECT_EQ(
      std::tuple(rooms.getRoomOpenCost(3), rooms.getRoomOpenTime(1), rooms.canUnlockRoom(6), rooms.canUnlockRoom(7)),
      std::tuple(5000, 0, true, false));

  using enum ItemCareType;
  // Level 100 is past both rows, so WATER gets 0, yet FIX still gives 3.
  for (const auto& [type, level, most] :
       {std::tuple{CLEAN, 10, 2}, {CLEAN, 11, 4}, {WATER, 1, 1}, {WATER, 100, 0}, {FIX, 100, 3}}) {
    EXPECT_EQ(Config::HOME_CARE().getMaxCareCount(type, level), most);
  }
  // Days count from 0, so day 1 pays 20. For a VIP, day 2 pays 31 * 1.5 = 46.5, rounded down to
  // 46. Days outside the list pay 0.
  for (const auto& [day, vip, coins] : {std::tuple{1, false, 20}, {2, true, 46}, {3, false, 0}, {-1, false, 0}}) {
    EXPECT_EQ(Config::DAILY_REWARD().getReward(day, vip), coins);
  }
  using testing::Field;
  EXPECT_THAT(Config::JOB().jobsArray(),
              testing::ElementsAre(Field(&JobVO::type, 3), Field(&JobVO::type, 2), Field(&JobVO::type, 1)));
}

TEST(RoomVOTest, DoorsLieAlongTheirEdges) {
  const Json entry = Json::parse(
      R"({"x": 10, "y": 20, "xSize": 8, "ySize": 6, "southDoor": 2, "southDoorWidth": 3, "eastDoor": 0, "eastDoorWidth": 4})");
  const RoomVO room{ConfigNode(entry)};
  // y grows southwards: the south edge lies at 20 + 6 = 26, and the door runs from 10 + 2 = 12 to
  // 12 + 3 = 15. An offset of 0, as in the east, is still a door; a missing one is not.
  EXPECT_EQ(room.door(Direction::SOUTH), (Line{{12, 26}, {15, 26}}));
  EXPECT_EQ(room.door(Direction::EAST), (Line{{18, 20}, {18, 24}}));
  EXPECT_FALSE(room.door(Direction::NORTH));
  EXPECT_TRUE(room.edge(Direction::SOUTH).isOverlay(*room.door(Direction::SOUTH)));
  EXPECT_FALSE(room.edge(Direction::NORTH).isOverlay(*room.door(Direction::SOUTH)));
  // Sharing just the corner point (10, 26) is no overlap.
  EXPECT_FALSE(room.edge(Direction::WEST).isOverlay({{10, 26}, {10, 30}}));
}

TEST_F(ConfigTest, TheStageIsAlways640High) {
  start();
  // The scale is height / 640 and the width is divided by it: 720 / 640 = 1.125 and 1280 / 1.125
  // gives 1137. The last device, with false, does not follow its 1920 by 1080, which would give
  // 1137 as well. A language without a match, here zh-CN, falls back to en_US.
  const std::tuple<DeviceDescription, int, double, std::string> cases[] = {
      {{1280, 720, "zh-TW", true}, 1137, 1.125, "zh_TW"},
      {{960, 640, "zh-CN", true}, 960, 1, "en_US"},
      {{1920, 1080, "en", false}, 1066, 0.75, "en_US"}};
  for (const auto& [device, width, scale, locale] : cases) {
    auto& config = Config::DEVICE();
    config.initialize(device);
    EXPECT_EQ(std::tuple(config.width(), config.scale(), config.locale()), std::tuple(width, scale, locale));
  }
}

TEST_F(ConfigTest, WithoutAConfiguredVersionOnlyTheToolkitCanTellIt) {
  playWith(R"({"init": {"appVersion": null}})");
  EXPECT_THAT(Config::HOST().appVersion(), testing::MatchesRegex("[0-9.]+"));
  // Takes effect with the restart; without the extensions the version is an empty string.
  options.extensions = false;
  restart();
  EXPECT_EQ(Config::HOST().appVersion(), "");
}

TEST(VersionTest, ComparesNumberByNumber) {
  // Parts compare as numbers, so 2 is later than 1.99, and text that is no number ranks below 0.1.
  for (const auto& [later, earlier] :
       {std::pair{"1.3", "1.2.9"}, {"1.3.0", "1.2.10"}, {"1.2.3", "1.2"}, {"2", "1.99"}, {"0.1", "x"}}) {
    EXPECT_TRUE(Game::versionALargerThanB(later, earlier)) << later;
    EXPECT_FALSE(Game::versionALargerThanB(earlier, later)) << later;
  }
  // A missing part counts as 0, and equal versions are not larger.
  EXPECT_FALSE(Game::versionALargerThanB("1.2.0", "1.2"));
}

TEST_F(ConfigTest, LevelBandsCoverTheLevelTable) {
  // Assigned instead of merged, so that 33 is the highest level left. Bands are five levels wide
  // and the last is filled up to 35: level 34 still has one, 36 does not.
  editConfig([](Json& data) { data["userLevels"] = {{"1", {{"exp", 10}}}, {"33", {{"exp", 10}}}}; });
  play();
  for (const auto& [level, band] : {std::pair{0, "null"}, {5, "1-5"}, {6, "6-10"}, {34, "31-35"}, {36, "null"}}) {
    EXPECT_EQ(GAUtil::getLevelRange(level), band);
  }
}

}  // namespace
}  // namespace velmora
