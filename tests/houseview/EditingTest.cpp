/*
 * Moves, turns and hangs furniture in a running house and checks where it ends up, both on the map
 * and in the save. Tests of editing start from design(), which opens the shop, since furniture is
 * dragged and turned with the panel open; the others leave it closed and watch the map itself,
 * care marks, a friend's house or the walking residents. A place that is not allowed shows red
 * while the pointer is down and the thing goes back on release, so some tests hold the release
 * back to look at both moments.
 */
#include "economy/residents/NPCModel.h"
#include "house/items/ItemsModel.h"
#include "houseview/MapEvents.h"
#include "houseview/item/CareTip.h"
#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "houseview/map/isomap/TileFactory.h"
#include "houseview/npc/NPCAvatar.h"
#include "houseview/npc/NPCManager.h"
#include "houseview/panels/StatusPopups.h"
#include "platform/display/Bitmap.h"
#include "shell/messages/Messages.h"
#include "support/HouseDriver.h"

namespace velmora {
namespace {

struct EditingTest : HouseTest {
  void design(const Edit& edit = {}) {
    givenSave(edit);
    play();
    openShop();
    tap(pointOf({8, 8}));
    settle();
  }

  /// x, y, z and orientation.
  std::array<int, 4> savedPlace(int id) {
    const Json record = savedItem(id);
    // In these arrays orientation 0 is east, 1 south and 2 west, as the tests that read the
    // Direction of the same things show.
    return {record["x"], record["y"], record["z"], record["o"]};
  }

  static bool isRed(const Item& target) { return target.colorTransform().redOffset == 255; }
};

TEST_F(EditingTest, TheMapFollowsThePointerAndZoomsWithinItsLimits) {
  givenSave();
  play();
  const Point corner = pointOf({0, 0});
  drag({700, 500}, {600, 560});
  EXPECT_NEAR((pointOf({0, 0}) - corner - Point{-100, 60}).length(), 0, 1e-6);

  for (int turn = 0; turn < 6; ++turn) wheel({600, 400}, 1);
  EXPECT_EQ(map().getCurrentZoom(), 1.2);
  for (const Point far : {Point{900, 600}, {-900, -600}}) {
    // A stroke drags 675 by 450 pixels, so nine of them push the map against its edge. Zooming out
    // there must pull the map back in, or the lawn would end inside the screen.
    for (int stroke = 0; stroke < 9; ++stroke) drag(Point{640, 360} - far / 4, Point{640, 360} + far / 2, 2);
    pinch({600, 400}, 0.1);
    EXPECT_EQ(map().getCurrentZoom(), 0.5);
    const Rect& lawn = TileFactory::BACKGROUND;
    const Point edge = map().isoToScreen(unproject(far.x > 0 ? lawn.topLeft() : Point{lawn.right(), lawn.bottom()}));
    EXPECT_NEAR((edge - (far.x > 0 ? Point() : Point{1280, 720})).length(), 0, 1e-6);
  }
}

TEST_F(EditingTest, APressPicksByPixelAndTheFrontmost) {
  design();
  const Rect box = item(TULIPS).globalBounds();
  // The corner of the tulips' box is empty picture, so a pick by box would give the tulips here
  // and a pick by pixel gives the table beneath.
  tap(Point{box.x + 1, box.bottom() - 14});
  EXPECT_EQ(control().focusItem(), &item(TABLE));
  tap(box.center());
  EXPECT_EQ(control().focusItem(), &item(TULIPS));
  EXPECT_TRUE(item(ARMCHAIR).isDark());
  EXPECT_FALSE(item(TABLE).isDark() || item(RUG).isDark());
  act([&] { map().emit(CheckPlaceAreaEvent::SHOW_CANPLACE_AREA, &item(BOOKCASE)); });
  EXPECT_TRUE(item(ARMCHAIR).isDark()) << "Only what may stand on others shows where it may go";
  closeShop();
  EXPECT_FALSE(item(ARMCHAIR).isDark());
}

TEST_F(EditingTest, AnItemIsRedWhereItMayNotStandAndGoesBack) {
  design();
  const std::pair<CellPoint, bool> spots[] = {{{12, 3}, true},  {{9, 19}, true},  {{11, 11}, false},
                                              {{0, 12}, false}, {{26, 8}, false}, {{32, 8}, false}};
  for (const auto& [spot, allowed] : spots) {
    const CellPoint before = item(ARMCHAIR).tilePos();
    dragItem(item(ARMCHAIR), spot, 0, false);
    EXPECT_EQ(isRed(item(ARMCHAIR)), !allowed) << spot.x << ", " << spot.y;
    release();
    // before is where the previous round left it, so a refused drop returns to the last place that
    // was allowed: {11, 11} sends the armchair back to {9, 19}.
    EXPECT_EQ(item(ARMCHAIR).tilePos(), allowed ? spot : before);
    EXPECT_FALSE(isRed(item(ARMCHAIR)));
  }
  // Closing the panel is the last word on it.
  closeShop();
  restart();
  EXPECT_EQ(item(ARMCHAIR).tilePos(), (CellPoint{9, 19}));
}

TEST_F(EditingTest, ATableMovesAndTurnsWithWhatStandsOnIt) {
  design();
  dragItem(item(TABLE), {11, 6});
  tapMenu("rotate");
  pickFromShop("1010");
  EXPECT_EQ(savedPlace(TABLE), (std::array{11, 6, 0, 2}));
  // The tea set ends one cell off the table both ways, and the tulips one and five: {11, 6} gives
  // {12, 7} and {12, 11}. The rug below is not carried along.
  EXPECT_EQ(savedPlace(TEA_SET), (std::array{12, 7, 3, 2}));
  EXPECT_EQ(savedPlace(TULIPS), (std::array{12, 11, 3, 2}));
  EXPECT_EQ(item(RUG).tilePos(), (CellPoint{9, 10}));
  EXPECT_GT(item(TULIPS).depth(), item(TABLE).depth());
}

// A placed item is picked up anew after its turn, so it comes back facing the new way; a purchase waiting to be bought
// goes back to where and how it was first put down.
TEST_F(EditingTest, ATurnedItemDroppedWhereItMayNotStandComesBackAsItWasPickedUp) {
  design();
  const auto turnAndDropAway = [&](Item& turned, bool staysTurned) {
    const Direction before = turned.itemData().o;
    tapMenu("rotate");
    const CellPoint cell = turned.tilePos();
    const Direction facing = turned.itemData().o;
    // A thing that looks the same way after its turn could not tell the two outcomes apart, so
    // this has to hold first. ASSERT_NE returns from the lambda alone, not from the test.
    ASSERT_NE(facing, before);
    for (const CellPoint away : {CellPoint{0, 12}, {40, 40}}) {
      dragItem(turned, away);
      EXPECT_EQ(turned.tilePos(), cell);
      EXPECT_EQ(turned.itemData().o, staysTurned ? facing : before);
    }
  };
  tapItem(item(ARMCHAIR));
  turnAndDropAway(item(ARMCHAIR), true);
  pickFromShop("1110");
  tap(pointOf({6, 8}));
  turnAndDropAway(dynamic_cast<Item&>(*control().stuffPanelItem()), false);
}

TEST_F(EditingTest, ATurnIntoAWallIsRefusedInRedUntilTheNextPress) {
  design();
  dragItem(item(TABLE), {12, 22});
  // Twice, because the first refusal must leave nothing half turned that the second attempt would
  // then start from.
  for (int attempt = 0; attempt < 2; ++attempt) {
    tapMenu("rotate");
    EXPECT_EQ(item(TABLE).itemData().o, Direction::SOUTH);
    EXPECT_EQ(item(TEA_SET).itemData().o, Direction::SOUTH);
    EXPECT_TRUE(isRed(item(TABLE))) << "as a spot where it may not stand is shown";
  }
  dragItem(item(TABLE), {11, 6});
  EXPECT_FALSE(isRed(item(TABLE)));
  tapMenu("rotate");
  EXPECT_EQ(item(TABLE).itemData().o, Direction::WEST);
  EXPECT_FALSE(isRed(item(TABLE)));
}

TEST_F(EditingTest, ASmallThingGoesDownToTheFloorAndUpOntoATable) {
  design();
  dragItem(item(TULIPS), {12, 5});
  EXPECT_EQ(item(TULIPS).itemData().z, 0);
  dragItem(item(TULIPS), {18, 14}, 3);
  tap(pointOf({12, 4}));
  EXPECT_EQ(savedPlace(TULIPS), (std::array{18, 14, 3, 1}));
}

TEST_F(EditingTest, WallItemsHangOnEitherWallWithinItsHeights) {
  design([](Json& save) { save["items"].erase("6"); });
  drag({40, 300}, {40, 480});
  // Behind the house, cells are cut toward zero, which lands it one cell from the aim.
  dragItem(item(PICTURE), {1, 16}, 9);
  tap(pointOf({12, 6}));
  EXPECT_EQ(savedPlace(PICTURE), (std::array{1, 15, 8, 0}));
  // The first two try one cell of the wall at 2, too low, and at 13, too high; the last is open
  // floor.
  for (const auto& [cell, z] : {std::pair{CellPoint{12, 1}, 2}, {{12, 1}, 13}, {{24, 1}, 11}, {{12, 12}, 0}}) {
    dragItem(item(PICTURE), cell, z, false);
    EXPECT_TRUE(isRed(item(PICTURE))) << cell.x << " at " << z;
    release();
    EXPECT_EQ(item(PICTURE).itemData().o, Direction::EAST);
    // A cell is 16 units wide and high, so cell 1, 15 at height 8 is 16, 240, 128. This catches a
    // picture that kept its cell but was left drawn at the refused spot.
    EXPECT_EQ(item(PICTURE).mapPosition(), (IsoPoint{16, 240, 128}));
  }

  // Pressed too low, a new one hangs as low as it may, centred on the press; a door stands on the floor.
  buy("3810", {11, 1}, 1);
  EXPECT_EQ(savedPlace(newestItem().itemData().id), (std::array{10, 1, 4, 1}));
  // The first is stored again so that the door can have the same stretch of wall.
  tapItem(newestItem());
  tapMenu("retrieve");
  buy("5410", {12, 1}, 5);
  EXPECT_EQ(savedPlace(newestItem().itemData().id), (std::array{10, 1, 0, 1}));
}

TEST_F(EditingTest, AWallItemBehindANearerWallGoesBackToItsOwn) {
  design([](Json& save) {
    openRoom(save, "r1", 2);
    addItem(save, 50, "3810", {21, 1}, 7);
  });
  act([&] { map().moveToItem(item(50)); });
  advanceMs(600);
  dragItem(item(50), {14, 12});
  closeShop();
  EXPECT_EQ(savedPlace(50), (std::array{21, 1, 7, 1}));
}

TEST_F(EditingTest, APanelClosedDuringADragLeavesNothingWhereItMayNotStand) {
  design();
  const auto before = savedPlace(ARMCHAIR);
  dragItem(item(ARMCHAIR), {26, 8}, 0, false);
  // The panel closes by message while the pointer is still down over a refused spot. The armchair
  // has to go back then, and the release that follows must not drop it after all.
  send(CommonMessage::CLOSE_STUFF_PANEL);
  release();
  EXPECT_EQ(savedPlace(ARMCHAIR), before);
}

TEST_F(EditingTest, ARevertLeavesNoTraceInTheGridAndAlsoWorksFromTheStorage) {
  design([](Json& save) {
    save["items"]["13"]["status"] = "0";
    for (const char* id : {"14", "15"}) save["items"].erase(id);
  });
  pickFromShop("1310");
  tap(pointOf({10, 8}));
  tapMenu("rotate");
  dragItem(*control().focusItem(), {26, 10});
  tapMenu("cancel");
  // The table was put down at {10, 8} and turned there. These cells lie six away, one along each
  // axis, so a footprint left behind by either direction would show as one thing too many.
  EXPECT_EQ(map().mapItemPicker().getMapItemsAt({11, 14}).size(), 1U);
  EXPECT_TRUE(map().mapItemPicker().getMapItemsAt({16, 8}).empty());

  pickFromStorage("1310");
  drag(pointOf({10, 12}), pointOf({26, 12}));
  closeShop();
  EXPECT_EQ(savedPlace(TABLE), (std::array{10, 12, 0, 1}));
}

TEST_F(EditingTest, AnUndeliveredRiderStaysDarkThroughATurnUntilItIsSignedFor) {
  design([](Json& save) { save["items"]["14"]["deliveryStatus"] = 2; });
  dragItem(item(TABLE), {11, 6});
  tapMenu("rotate");
  // The dark tint sits on the item's content, while the red of a refused spot sits on the item
  // itself, so clearing one must not clear the other.
  EXPECT_EQ(item(TEA_SET).content()->colorTransform().redOffset, -89);
  tapItem(item(TEA_SET));
  EXPECT_EQ(item(TEA_SET).content()->colorTransform(), ColorTransform());
  EXPECT_EQ(item(TABLE).tilePos(), (CellPoint{11, 6}));
}

TEST_F(EditingTest, APanelWhoseTimeIsUpDoesNotStay) {
  givenSave();
  play();
  act([&] { map().showDeliveryPanel(&item(TABLE)); });
  EXPECT_EQ(find<DeliverStatusPopup>(), nullptr);
}

// Only a thing still to be built gives way to the care mark over it: one on its way or waiting to be signed for is
// what the tap is about.
TEST_F(EditingTest, ACareMarkWinsOnlyOverAThingStillToBeBuilt) {
  // The delivery time keeps the bed on its way at the start of the first round; the ASSERT_EQ
  // below makes sure that loading has not changed the status.
  editConfig([](Json& data) { data["items"]["1530"]["deliverTime"] = 600; });
  for (const DeliveryStatus status :
       {DeliveryStatus::IS_DELIVERING, DeliveryStatus::WAIT_FOR_SIGN, DeliveryStatus::WAIT_FOR_BUILD}) {
    givenSave([&](Json& save) {
      addItem(save, 50, "1530", {14, 1}).update({{"deliveryStatus", status}, {"createTime", START_TIME}});
      addItem(save, 51, "1140", {24, 11})["careStatus"] = 1;
    });
    play();
    ASSERT_EQ(item(50).itemData().deliveryStatus, status);
    const Point mark = item(51).tip()->globalBounds().center();
    ASSERT_TRUE(item(50).hitTest(mark));
    tap(mark);
    // Caring takes a while, so the mark is given up to five seconds to vanish; in the other two
    // rounds the whole time passes and it must still be there.
    const bool cared = advanceUntil([&] { return item(51).tip() == nullptr; }, 5000);
    EXPECT_EQ(cared, status == DeliveryStatus::WAIT_FOR_BUILD) << static_cast<int>(status);
    EXPECT_EQ(find<DeliverStatusPopup>() != nullptr, status == DeliveryStatus::IS_DELIVERING);
    EXPECT_EQ(savedItem(50)["deliveryStatus"],
              status == DeliveryStatus::WAIT_FOR_SIGN ? DeliveryStatus::NORMAL : status);
    quit();
  }
}

// Records that cannot be read at all make the save damaged; these ones are read, and merely cannot be placed.
TEST_F(EditingTest, WildRecordsAreKeptOffTheMapWithoutHarm) {
  givenSave([](Json& save) {
    addItem(save, 50, "1010", {2'000'000'000, 5});
    addItem(save, 51, "1010", {-3, 5});
    addItem(save, 52, "gone", {12, 5});
    addItem(save, 53, "2160", {12, 5}, 2'000'000'000).update({{"createTime", 1e300}});
    save["items"]["2"]["gid"] = "gone";
    // Turned, this one just fits the far corner of the house.
    openRoom(save, "r8", 2);
    addItem(save, 70, "1010", {103, 4}).update({{"roomId", "r8"}, {"o", 0}});
  });
  play();
  screen();
  EXPECT_EQ(model<ItemsModel>().itemsInStorageList().size(), 2U);
  EXPECT_EQ(item(52).parent(), nullptr);
  EXPECT_EQ(savedItem(52)["status"], "1");
  // What went to the storage is written there at once, and a later start finds it there as it was.
  std::map<int, Json> stored;
  for (const auto& thing : model<ItemsModel>().itemsInStorageList()) {
    // The records are kept whole, times included, so a thing that the next start stored a second
    // time with new times would be noticed.
    stored[thing->id] = savedItem(thing->id);
    EXPECT_EQ(stored[thing->id]["status"], "0") << thing->id;
  }
  restart(60);
  for (const auto& [id, record] : stored) EXPECT_EQ(savedItem(id), record);
  EXPECT_NE(item(70).parent(), nullptr);
  EXPECT_EQ(map().roomManager().wallList().size(), 8U);
}

TEST_F(EditingTest, ThingsAndRoomsAreWrittenBackInTheLayoutTheyWereSavedIn) {
  // The text is compared as it stands, so the order of keys, the nulls and a takeBackTime at the
  // end matter as much as the values. Id 40 is on the map, 41 in storage.
  const std::pair<int, const char*> things[] = {
      {40, R"({"id":40,"gid":"1010","houseID":"beijing","x":4,"y":5,"z":0,"o":2,"status":"1","careStatus":0,)"
           R"("createTime":1600000000,"deliveryStatus":0,"roomId":"r2","careTime":1600000000,"needDeliver":false,)"
           R"("showNew":false,"hasBuy":true})"},
      {41, R"({"id":41,"gid":"1010","houseID":null,"x":0,"y":0,"z":0,"o":0,"status":"0","careStatus":0,)"
           R"("createTime":1600000000,"deliveryStatus":0,"roomId":null,"careTime":0,"needDeliver":true,)"
           R"("showNew":true,"hasBuy":true,"takeBackTime":1600000100})"},
  };
  const char* room = R"({"status":3,"tile":null,"createTime":0,"buildIndex":4})";
  givenSave([&](Json& save) {
    for (const auto& thing : things) save["items"][std::to_string(thing.first)] = Json::parse(thing.second);
    save["houses"]["beijing"]["rooms"]["r9"] = Json::parse(room);
  });
  play();
  for (const auto& thing : things) EXPECT_EQ(json::dump(savedItem(thing.first)), thing.second);
  EXPECT_EQ(json::dump(saved()["houses"]["beijing"]["rooms"]["r9"]), room);
}

TEST_F(EditingTest, AFriendsMapShowsOnlyWallsThatAHouseCouldHave) {
  givenSave();
  play();
  Json home = showpiece();
  // Builds the friend's house afresh from home at each call. home is captured by reference, so the
  // second call sees the records added in between.
  const auto wallsShown = [&] {
    const auto house = make<HouseModelBase>();
    house->fill(home["houses"]["beijing"]);
    const auto items = make<ItemsModel>();
    items->fill(home["items"]);
    const auto visited = make<Map>(false);
    visited->initialize(house.get(), items.get(), make<FriendNPCModel>().get());
    act([&] { model<WorldPart>().switchToFriendHome(visited.get()); });
    for (double x = 100; x < 1200; x += 150) tap(Point{x, 300});
    screen();
    return visited->roomManager().wallList().size();
  };
  const auto honest = wallsShown();

  const char* wild[] = {"0|0|28|0|1", "0|0|1024|0|1", "3|3|3|20|1", "900|0|900|900|0", "0|0|0|0|1"};
  // Ids run over two gids and five wall strings. As 2 and 5 share no divisor, all ten pairs occur,
  // 200 times each.
  for (int id = 5000; id < 7000; ++id) addItem(home, id, id % 2 == 0 ? "1010" : "gone", {})["wallData"] = wild[id % 5];
  EXPECT_EQ(wallsShown(), honest);
}

TEST_F(EditingTest, ResidentsWalkAmongTheFurnitureAndTellTheirNames) {
  givenSave([](Json& save) { save["residents"]["r2"]["images"].front() = "<b>Mo"; });
  play();
  const NPCAvatar& resident = get<NPCAvatar>();
  std::set<std::pair<int, int>> visited;
  for (int pass = 0; pass < 1500; ++pass) {
    frames(5);
    const CellPoint cell = ScreenUtil::worldToTile(resident.isoPosition());
    visited.emplace(cell.x, cell.y);
    ASSERT_TRUE(map().houseModel().isPointInRoom(cell));
    for (const MapItemBase* thing : map().mapItemPicker().getMapItemsAt(cell)) ASSERT_TRUE(thing->canPass());
    // Where the boxes put the resident in front of the table, its depth must not be the lower one,
    // and the next check says the same for behind. Boxes that give neither order are left free.
    ASSERT_EQ(compareDepth(resident.box(), item(TABLE).box()) == DepthOrder::IN_FRONT &&
                  resident.depth() < item(TABLE).depth(),
              false);
    ASSERT_EQ(
        compareDepth(resident.box(), item(TABLE).box()) == DepthOrder::BEHIND && resident.depth() > item(TABLE).depth(),
        false);
  }
  // A resident standing still could satisfy the checks above, so it must have been in more than 40
  // different cells in the 7500 frames.
  EXPECT_GT(visited.size(), 40U);

  tap(resident);
  EXPECT_THAT(texts(&get<NPCNameBar>()), testing::ElementsAre("<b>Mo"));
  EXPECT_EQ(get<NPCNameBar>().width(), get<TextField>(&get<NPCNameBar>()).width() + 10);
  tap(Point{30, 400});
  EXPECT_EQ(find<NPCNameBar>(), nullptr);
}

// However short the name, it starts where a longer one would, just inside the plate's left edge.
TEST_F(EditingTest, AShortNameStandsAtTheLeftOfItsPlate) {
  givenSave([](Json& save) { save["residents"]["r2"]["images"].front() = "Jo"; });
  play();
  tap(get<NPCAvatar>());
  auto& bar = get<NPCNameBar>();
  const DisplayObject& plate = *bar.children().front();
  const auto& label = get<TextField>(&bar);
  // A plate wider than the label plus 5 on both sides has room to spare. Without that, a centred
  // label would stand at 5 too and the next check would prove nothing.
  ASSERT_GT(plate.width(), label.width() + 10) << "The plate is no narrower than its picture allows";
  EXPECT_EQ(label.x() - plate.x(), 5);
  EXPECT_EQ(label.y() - plate.y(), 5);
  EXPECT_EQ(plate.x(), -plate.width() / 2);
}

}  // namespace
}  // namespace velmora
