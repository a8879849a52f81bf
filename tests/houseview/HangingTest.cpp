#include "houseview/input/MapItemMover.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "houseview/panels/ItemMenu.h"
#include "support/ScreenTest.h"
#include "ui/info/InfoPart.h"

namespace velmora {
namespace {

/// A player who has been through the tutorial, with the bedroom built, in front of the living room's walls.
struct HangingTest : ScreenTest {
  static constexpr int GLIDE_MS = 600;

  void begin() {
    givenSave([](Json& save) {
      openRoom(save, "r1", 2);
      save["user"]["level"] = 2;
    });
    play();
  }

  /// On the screen: a point of the living room's back wall that runs along x, at a cell of it and a height in cells.
  Point onBackWall(int cell, double z) const {
    return map().isoToScreen({(cell + 0.5) * CELL_SIZE, CELL_SIZE, z * CELL_SIZE});
  }

  /// On the screen: a point of the living room's side wall that runs along y, at a cell of it and a height in cells.
  Point onSideWall(int cell, double z) const {
    return map().isoToScreen({CELL_SIZE, (cell + 0.5) * CELL_SIZE, z * CELL_SIZE});
  }

  static bool isRed(const Item& target) {
    return target.colorTransform().redOffset == MapItemMover::REFUSED_TINT.redOffset;
  }

  /// What keeps a box from being seen and tapped whole: the edge of the screen or a control of the head-up display.
  std::string hiddenPartOf(const Rect& box) const {
    if (box.x < 0 || box.y < 0 || box.right() > options.width || box.bottom() > options.height) return "off the screen";
    for (const Rect& control : model<InfoPart>().controlBounds()) {
      if (control.intersects(box)) return "under a control";
    }
    return "";
  }
};
INSTANTIATE_TEST_SUITE_P(, HangingTest, ScreenTest::LOCALES_AT_BOTH_SIZES, ScreenTest::nameOf);

TEST_P(HangingTest, EveryPictureOfTheFirstLevelsHangsBesideTheOneOfANewHouse) {
  begin();
  // Where a player would hang one: right of the picture there, in the middle of the wall's height, and by the corner.
  const std::pair<const char*, int> pictures[] = {{"3810", 22}, {"3820", 26}, {"3830", 22}};
  for (const auto& [gid, cell] : pictures) {
    pickFromShop(gid);
    tap(onBackWall(cell, 7));
    advanceMs(GLIDE_MS);
    ASSERT_NE(findNamed("Opt_buy"), nullptr) << gid << " is not put up";
    auto* held = dynamic_cast<Item*>(control().stuffPanelItem());
    EXPECT_EQ(hiddenPartOf(held->globalBounds()), "") << gid;
    EXPECT_EQ(hiddenPartOf(get<ItemMenu>().globalBounds()), "") << "the tick and cross of " << gid;
    EXPECT_FALSE(isRed(*held));
    snap(std::string("hanging-") + gid);
    tapMenu("buy");

    const Json record = savedItem(newestItem().itemData().id);
    EXPECT_EQ(record["gid"], gid);
    EXPECT_EQ(record["roomId"], "r2") << gid;
    EXPECT_EQ(record["y"], 1) << gid << " hangs on the back wall";
    EXPECT_EQ(record["o"], static_cast<int>(Direction::SOUTH)) << gid;
    const int x = record["x"];
    const int width = newestItem().footprint().xSize;
    EXPECT_TRUE(x <= cell && cell < x + width) << gid << " covers the place that was tapped";
  }
}

TEST_P(HangingTest, ATapWhereNothingCanStandShowsTheHeldThingRedAndPicksNothingBehind) {
  begin();
  const auto expectRefused = [&](const std::string& what) {
    auto* held = dynamic_cast<Item*>(control().stuffPanelItem());
    EXPECT_EQ(find<ItemMenu>(), nullptr) << what;
    EXPECT_EQ(control().focusItem(), nullptr) << what;
    EXPECT_THAT(findAll<Item>(&map()), testing::Contains(held)) << what << ": the held thing is shown";
    EXPECT_TRUE(isRed(*held)) << what;
  };

  pickFromShop("3810");
  // Refused on a wall, it shows on that wall where the tap was, not on the floor far behind the wall.
  struct WallTap {
    const char* what;
    Point pressed;
    bool backWall;
  };
  for (const auto& [what, pressed, backWall] : {WallTap{"a picture over the picture", onBackWall(14, 9), true},
                                                WallTap{"a picture by the clock", onSideWall(25, 13), false}}) {
    tap(pressed);
    expectRefused(what);
    const MapItemBase& held = *control().stuffPanelItem();
    EXPECT_EQ(backWall ? held.mapPosition().y : held.mapPosition().x, CELL_SIZE) << what << " stands against the wall";
    EXPECT_TRUE(held.globalBounds().contains(pressed)) << what << " covers the tap";
  }
  // Through the cut-away front wall the rug shows; the tap is about the wall.
  const Point overRug = pointOf({12, 17});
  ASSERT_EQ(map().getMapItemAtPoint(map().globalToLocal(overRug)), &item(RUG));
  tap(overRug);
  expectRefused("a picture on a front wall");

  // The next tap that finds a place takes the red away.
  tap(onBackWall(22, 7));
  ASSERT_NE(findNamed("Opt_buy"), nullptr);
  EXPECT_FALSE(isRed(*dynamic_cast<Item*>(control().stuffPanelItem())));
  tapMenu("cancel");

  // A thing for the floor too, pressed where a room is still locked.
  pickFromShop("1010");
  const Point kitchen = pointOf({8, 31});
  ASSERT_TRUE(map().mapContainer().contains(stage().targetAt(kitchen)));
  tap(kitchen);
  expectRefused("a sofa in a locked room");
  snap("hanging-refused");
  closeShop();
  const auto sofas =
      std::ranges::count_if(findAll<Item>(&map()), [](const Item* shown) { return shown->itemData().gid() == "1010"; });
  EXPECT_EQ(sofas, 0) << "Nothing stays behind";
}

}  // namespace
}  // namespace velmora
