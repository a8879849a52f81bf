/*
 * Plays the care of furniture: things get marked for cleaning, watering or fixing as time passes,
 * and the player taps the marks away for a reward. The tests write a save with switches, a last
 * login time and chosen items, start the game from it and move the clock. They then compare the
 * model's lists, the saved data and the marks in the house. A broken thing lowers the home value
 * until it is fixed, and several tests follow that sum through restarts, storage and sale.
 */
#include <fmt/format.h>

#include "economy/EconomyTest.h"
#include "economy/care/CareItemModel.h"
#include "houseview/item/CareTip.h"
#include "missions/MissionGuideMessage.h"
#include "ui/info/InfoPart.h"
#include "ui/info/MoneyArea.h"

namespace velmora {
namespace {

using enum ItemCareType;
using testing::ElementsAre;
using testing::IsEmpty;

// The seconds in which one thing breaks: 10 hours away are 36,000 s, enough for three.
constexpr int FIX_PACE = 3 * 3600;
constexpr int STOOL = 50;
const std::string STOOL_GID = "1120";

struct CareTest : EconomyTest {
  /// Level 4 allows four things to clean, one every 150 s, and two to water, one every 300 s.
  void beginWith(const Json& switches, int secondsAway = 0, const Edit& edit = {}) {
    begin(4, [&](Json& save) {
      save["careItem"] = switches;
      save["user"]["lastLoginTime"] = START_TIME - secondsAway;
      // The caller's edit runs last, so it can override the switches and the login time set here.
      if (edit) edit(save);
    });
  }

  static void clearFurniture(Json& save) {
    for (int id = 6; id <= 18; ++id) save["items"].erase(std::to_string(id));
  }

  /// The only furniture is a stool, which has broken while the player was away.
  void beginWithBrokenStool() {
    // The time away is exactly one pace, so one thing breaks, and the stool is the only candidate.
    beginWith({{"fix", "1"}}, FIX_PACE, [](Json& save) {
      clearFurniture(save);
      addItem(save, STOOL, STOOL_GID, {16, 16});
      save["user"]["homeValue"] = 500;
    });
  }

  CareItemModel& care() const { return model<CareItemModel>(); }
  std::size_t needing(ItemCareType type) const { return care().getCurrentCareItems(type).size(); }
  static int stoolValue() { return Config::ITEMS().getItemVO(STOOL_GID)->homeValue(); }

  void careFor(const Item& target) {
    tap(target.tip());
    // The mark goes only after a while. A failed ASSERT leaves just this helper, not the calling
    // test.
    ASSERT_TRUE(advanceUntil([&] { return target.tip() == nullptr; }));
  }
};

TEST_F(CareTest, MarksComeAtTheirPaceUpToTheMaximumAndOnlyForKindsThatAreOn) {
  // Switches are read as numbers or strings, and the unknown "polish" is gone when the switches
  // are saved again.
  beginWith({{"clean", 1}, {"water", "0"}, {"polish", "1"}});
  int announced = 0;
  count(MissionGuideMessage::ITEM_NEED_CLEAN, announced);
  skipSeconds(145);
  EXPECT_EQ(needing(CLEAN), 0U);
  skipSeconds(10);
  ASSERT_EQ(needing(CLEAN), 1U);
  EXPECT_EQ(savedItem(care().getCareItem(CLEAN)->itemData().id)["careStatus"], 1);

  act([&] { care().setEnable(WATER, true); });
  // Watering counts from when it was switched on, at 155 s, not from the start of the game.
  skipSeconds(295);
  EXPECT_EQ(needing(WATER), 0U);
  skipSeconds(700);
  // 1,150 s would be enough for seven marks to clean and 995 s for three to water, so both lists
  // have stopped at their maximum.
  EXPECT_EQ(needing(CLEAN), 4U);
  EXPECT_EQ(needing(WATER), 2U);
  EXPECT_EQ(announced, 4);
  EXPECT_EQ(saved()["careItem"], Json({{"clean", "1"}, {"water", "1"}, {"fix", "0"}}));

  // The next level has room for one more.
  act([&] { player().setLevel(5); });
  skipSeconds(600);
  EXPECT_EQ(needing(CLEAN), 5U);
  restart();
  EXPECT_EQ(needing(CLEAN), 5U);
  EXPECT_EQ(findAll<CareTip>().size(), 7U);
}

TEST_F(CareTest, NothingIsMarkedInTheBackgroundAndOnlyOneThingAfterALongVisit) {
  beginWith({{"clean", "1"}});
  leaveAndReturn(1200);
  EXPECT_EQ(needing(CLEAN), 0U);

  Game::setIsAtHome(false);
  skipSeconds(1200);
  EXPECT_EQ(needing(CLEAN), 0U);
  Game::setIsAtHome(true);
  // Eight paces passed during the visit, but the first tick at home marks one thing only.
  skipSeconds(5);
  EXPECT_EQ(needing(CLEAN), 1U);
}

TEST_F(CareTest, TheStartCatchesUpForTheTimeAway) {
  const struct {
    int secondsAway;
    // The armchair is already marked in the save and adds one to clean. So 310 s give 1 + 2 to
    // clean and 1 to water, and 1,000 s reach both maximums. A login time ahead of the clock, as
    // with -5000, adds nothing.
    std::size_t clean, water, fix;
  } rows[] = {{-5000, 1, 0, 0}, {140, 1, 0, 0}, {310, 3, 1, 0}, {1000, 4, 2, 0}, {10 * 3600, 4, 2, 3}};
  givenSave();
  const Json fresh = saved();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.secondsAway);
    // Goes back to the untouched save, as the marks of one row would otherwise count in the next.
    givenSave([&](Json& save) { save = fresh; });
    beginWith({{"clean", "1"}, {"water", "1"}, {"fix", "1"}}, 0, [&](Json& save) {
      // The clock has moved on since the first row, so the time away is taken from the present
      // rather than from START_TIME.
      save["user"]["lastLoginTime"] = wallSeconds() - row.secondsAway;
      save["items"]["16"]["careStatus"] = 1;
    });
    EXPECT_THAT((std::array{needing(CLEAN), needing(WATER), needing(FIX)}), ElementsAre(row.clean, row.water, row.fix));
    EXPECT_EQ(care().getCareItem(CLEAN), &item(ARMCHAIR));
  }
}

TEST_F(CareTest, WhatIsUndeliveredSturdyFreshlyCaredForOrUnknownIsLeftAlone) {
  beginWith({{"clean", "1"}, {"fix", "1"}}, 10 * 3600, [](Json& save) {
    clearFurniture(save);
    addItem(save, 50, "1130", {4, 4})["deliveryStatus"] = 2;
    addItem(save, 51, "2590", {10, 4});
    addItem(save, 52, "1130", {16, 4})["careTime"] = START_TIME - 100;
    addItem(save, 53, "no longer sold", {4, 12});
    addItem(save, 54, "1130", {16, 16})["careTime"] = START_TIME - 200;
  });
  EXPECT_THAT(care().getCurrentCareItems(FIX), IsEmpty());
  // Ten hours leave room for four marks, yet only 54 is due: it was cared for 200 s ago, while the
  // 100 s of item 52 are too recent.
  EXPECT_EQ(needing(CLEAN), 1U);
  EXPECT_EQ(care().getCareItem(CLEAN), &item(54));

  // Signing for a thing puts it on the schedule.
  tapItem(item(50));
  skipSeconds(310);
  EXPECT_EQ(needing(CLEAN), 3U);
}

TEST_F(CareTest, TwoStarThingsBreakInAboutTwoDrawsOfTen) {
  beginWith({{"fix", "1"}}, 0, [](Json& save) {
    clearFurniture(save);
    addItem(save, 50, STOOL_GID, {4, 4});
    addItem(save, 51, "2520", {16, 16});
  });
  int twoStars = 0;
  act([&] {
    for (int draw = 0; draw < 500; ++draw) {
      // One pace per round breaks one thing. It is fixed again at once, so that both are in the
      // next draw.
      care().tick(std::chrono::seconds{FIX_PACE});
      Item* broken = care().getCareItem(FIX);
      twoStars += broken == &item(51) ? 1 : 0;
      care().careItem(broken, FIX);
    }
  });
  // A share of 0.2 gives 100 of 500 draws. The standard deviation is about 9, so 25 leaves room
  // for chance.
  EXPECT_NEAR(twoStars, 100, 25);
}

TEST_F(CareTest, CaringPaysAndFixingGivesTheHomeValueBack) {
  beginWithBrokenStool();
  EXPECT_EQ(player().homeValue(), 500 - stoolValue());
  restart();
  // The value was taken off when the stool broke; loading the broken stool again must not take it
  // off twice.
  EXPECT_EQ(player().homeValue(), 500 - stoolValue());

  careFor(item(STOOL));
  EXPECT_EQ(player().homeValue(), 500);
  EXPECT_EQ(player().coin(), START_COIN + 40);
  EXPECT_EQ(player().experience(), 6);
  EXPECT_TRUE(shows("+40") && shows("+6") && shows(fmt::format("+{}", stoolValue())));
  EXPECT_EQ(care().getCareItem(FIX), nullptr);
  EXPECT_NEAR(savedItem(STOOL)["careTime"].get<double>(), static_cast<double>(wallSeconds()), 3);
  restart();
  EXPECT_EQ(find<CareTip>(), nullptr);
}

TEST_F(CareTest, TheMarkOfTheHighestThingInTheRearCornerCanBeReached) {
  beginWith(Json::object(), 0, [](Json& save) {
    clearFurniture(save);
    addItem(save, 50, "3820", {1, 1}).update({{"z", 12}, {"careStatus", 1}});
  });
  // Two strokes of 400 pixels pull the house down until the mark in the rear corner comes into
  // view.
  for (int stroke = 0; stroke < 2; ++stroke) drag({400, 300}, {400, 700});
  EXPECT_GT(item(50).tip()->globalBounds().y, 100);
  careFor(item(50));
}

// The house is drawn as a picture of its own below the head-up display, so no mark of it can cover a counter.
struct CareMarkUnderCounters : CareTest, testing::WithParamInterface<std::tuple<std::pair<int, int>, double>> {};
INSTANTIATE_TEST_SUITE_P(, CareMarkUnderCounters,
                         testing::Combine(testing::Values(std::pair(1280, 720), std::pair(800, 480)),
                                          testing::Values(0.1, 10.0)));

TEST_P(CareMarkUnderCounters, NeverShowsOverTheCoinCounter) {
  const double zoom = std::get<1>(GetParam());
  // The window size has to be set before the game starts.
  std::tie(options.width, options.height) = std::get<0>(GetParam());
  beginWith(Json::object(), 0, [](Json& save) { save["items"][std::to_string(TULIPS)]["careStatus"] = 1; });
  const DisplayObject* mark = item(TULIPS).tip();
  ASSERT_NE(mark, nullptr);
  act([&] {
    map().zoomIn(zoom);
    const Point counter = model<InfoPart>().moneyArea->coinBar->globalBounds().center();
    // The distance on the screen is divided by the map's whole scale to get map units. The zoom is
    // read back from the map instead of using the factor asked for.
    map().pan((mark->globalBounds().center() - counter) / (map().getCurrentZoom() * map().globalMatrix().a));
  });
  settle();
  const Point counter = model<InfoPart>().moneyArea->coinBar->globalBounds().center();
  // Unless the mark really lies at the counter, equal colours would prove nothing.
  ASSERT_TRUE(mark->globalBounds().contains(counter)) << "The mark reaches the counter";
  const auto colourAt = [&](Point point) {
    return screen()->pixel(static_cast<int>(point.x), static_cast<int>(point.y));
  };
  const Argb withMark = colourAt(counter);
  act([&] { item(TULIPS).tip()->setVisible(false); });
  settle();
  // Hiding the mark changes nothing at this point, so the counter was drawn over it.
  EXPECT_EQ(colourAt(counter), withMark);
}

TEST_F(CareTest, ABrokenThingLosesItsHomeValueOnlyOnceWhenStoredOrSold) {
  beginWithBrokenStool();
  openShop();
  tapItem(item(STOOL));
  tapMenu("retrieve");
  // Storing the broken stool takes nothing more off, since its value already went when it broke.
  EXPECT_EQ(player().homeValue(), 500 - stoolValue());
  EXPECT_EQ(care().getCareItem(FIX), nullptr);

  pickFromStorage(STOOL_GID);
  tap(pointOf({12, 12}));
  settle();
  // Placed again from storage, the stool is whole and counts in full.
  EXPECT_EQ(player().homeValue(), 500);

  // It is back on the schedule, and breaks while the marks are hidden for designing.
  int announced = 0;
  count(MissionGuideMessage::ITEM_NEED_FIX, announced);
  act([&] { care().tick(std::chrono::seconds{FIX_PACE}); });
  EXPECT_EQ(announced, 1);
  ASSERT_NE(item(STOOL).tip(), nullptr);
  EXPECT_FALSE(item(STOOL).tip()->visible());

  tapItem(item(STOOL));
  tapMenu("sell");
  confirm();
  // It broke again in the tick above, which took its value off, so the sale must leave the sum
  // alone.
  EXPECT_EQ(player().homeValue(), 500 - stoolValue());
  EXPECT_EQ(care().getCareItem(FIX), nullptr);
}

TEST_F(CareTest, ReplacedUserDataBringsItsOwnMarksAndSwitches) {
  // 1,000 s away give the old data marks to clean, which must be gone after the replacement.
  beginWith({{"clean", "1"}}, 1000);
  Json other = saved();
  clearFurniture(other);
  addItem(other, 50, "3010", {4, 4})["careStatus"] = 1;
  addItem(other, 51, "3010", {16, 16});
  other["careItem"] = {{"water", "1"}};
  replaceUserData(other);
  EXPECT_EQ(needing(CLEAN), 0U);
  EXPECT_EQ(needing(WATER), 1U);
  skipSeconds(305);
  EXPECT_NE(item(51).tip(), nullptr);
}

}  // namespace
}  // namespace velmora
