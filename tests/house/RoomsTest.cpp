/*
 * Builds rooms in a running game and checks their price, their countdown, the walls they leave and
 * the place of their panels on the screen. Most wall tests open rooms through the house model and
 * compare the map's wall list either with a written list or with a replay, which works the walls
 * out again from the rooms. A save is prepared before the game starts, and later changes go
 * through act so that the game can respond. The last test pans the map to bring each panel close
 * to the screen's edges.
 */
#include <fmt/format.h>

#include "config/RoomVO.h"
#include "house/rooms/WallComputation.h"
#include "house/rooms/WorldModel.h"
#include "houseview/item/Wall.h"
#include "houseview/item/WallFactory.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "houseview/npc/NPCAvatar.h"
#include "houseview/panels/ItemMenu.h"
#include "houseview/panels/StatusPopups.h"
#include "platform/wire/SavedData.h"
#include "shell/account/AccountEvents.h"
#include "shell/manager/UserDataCheck.h"
#include "shell/messages/Messages.h"
#include "support/HouseDriver.h"
#include "ui/button/ButtonBase.h"
#include "ui/button/LabelButton.h"
#include "ui/info/InfoPart.h"
#include "ui/popup/CostErrorPopup.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Writes a wall as its start, its end, a last field and its room: 28|28|40|28|1r9 runs from 28,28
// to 40,28 and belongs to r9. In the lists below, walls whose last field is 0 have no room. Ids
// are left out by default, so that walls from a replay can be compared with those on the map.
std::vector<std::string> describe(const WallComputation::Walls& walls, bool withIds = false) {
  std::vector<std::string> texts;
  for (const auto& wall : walls) {
    const ItemData& data = wall->itemData();
    texts.push_back(data.wallData + data.roomId + (withIds ? fmt::format(" #{} {}", data.id, data.gid()) : ""));
  }
  return texts;
}

struct RoomsTest : HouseTest {
  HouseModel& home() const { return model<WorldModel>().home(); }

  void offerRoom(const std::string& roomId) {
    // The sign has to be on the screen before it can be tapped.
    act([&] { map().focusRoom(roomId); });
    tapNamed("build " + roomId);
  }
};

TEST_F(RoomsTest, ARoomIsBuiltForCoinsAndFinishedEarlyForCash) {
  givenSave([](Json& save) {
    // One coin short of the price of 1500, so the first attempt ends in the popup about missing
    // money.
    save["user"].update({{"level", 4}, {"coin", 1499}});
    save["houses"]["beijing"]["rooms"].update({{"r3", roomRecord(3)}, {"r5", roomRecord(3)}});
    openRoom(save, "r1", 2);
  });
  play();
  const int homeValue = player().homeValue();
  offerRoom("r3");
  EXPECT_EQ(findText("Build the Kitchen?", &get<BuildRoomPopup>())->width(), 260);
  tap(get<BuildRoomPopup>().button());
  settle();
  tapNamed("CloseButton", &get<CostErrorPopup>());
  settle();
  // The failed attempt must leave the room on offer, as the same popup is used again below.
  EXPECT_TRUE(home().isRoomUnlocked("r3"));

  act([&] { player().setCoin(1500); });
  tap(get<BuildRoomPopup>().button());
  EXPECT_EQ(player().coin(), 0);
  // Building r3 takes down the sign of r5 too.
  EXPECT_EQ(findNamed("build r5"), nullptr);

  // The hundred seconds spent away count towards the building. The text is matched only as far as
  // the minutes, so the exact second does not matter.
  restart(100);
  act([&] { map().focusRoom("r3"); });
  EXPECT_NE(findText("00:03:"), nullptr);
  tap(get<BuildRoomStatusPopup>().button());
  EXPECT_EQ(find<BuildRoomStatusPopup>(), nullptr);
  EXPECT_EQ(player().cash(), 24);
  // The home value rises when the room is finished, not when building starts: the value it is
  // compared with was read before either.
  EXPECT_EQ(player().homeValue(), homeValue + 10);
  EXPECT_EQ(findAll<NPCAvatar>().size(), 2U);
  EXPECT_THAT(spendLog(), ElementsAre("102:1500", "202:1"));
  const Json room = saved()["houses"]["beijing"]["rooms"]["r3"];
  EXPECT_EQ(room["status"], 0);
  // Third, after r2 from the start and r1 with index 2.
  EXPECT_EQ(room["buildIndex"], 3);
  EXPECT_EQ(savedItem(map().roomManager().getTileItem("r3")->itemData().id)["gid"], "5023");
}

TEST_F(RoomsTest, ARoomFinishesOnlyInTheForeground) {
  givenSave([](Json& save) { save["houses"]["beijing"]["rooms"]["r1"] = roomRecord(2, 2, START_TIME); });
  play();
  deactivate();
  // A minute is enough to finish the room, yet nothing happens in the background. The first second
  // after the return completes it.
  skipSeconds(60);
  EXPECT_FALSE(home().isRoomEnable("r1"));
  activate();
  skipSeconds(1);
  EXPECT_TRUE(home().isRoomEnable("r1"));
  EXPECT_EQ(find<BuildRoomStatusPopup>(), nullptr);
}

TEST_F(RoomsTest, ReplacedDataLeavesNoSignOrCountdownOfTheEarlierRooms) {
  givenSave([](Json& save) {
    // The record with 3 puts up a sign to build, and the one with 2 and a start time a countdown,
    // so both kinds are on the map before the data is replaced.
    save["houses"]["beijing"]["rooms"].update({{"r1", roomRecord(3)}, {"r3", roomRecord(2, 2, START_TIME)}});
  });
  play();
  ASSERT_NE(findNamed("build r1"), nullptr);
  ASSERT_NE(find<BuildRoomStatusPopup>(), nullptr);

  // A copy of the present save in which both rooms are already open. It is swapped in without a
  // restart, so whatever stands on the map has to be cleared by the event itself.
  Json data = saved();
  openRoom(data, "r1", 2);
  openRoom(data, "r3", 3);
  send(CommonMessage::REPLACE_USERDATA, make<ReplaceUserDataEvent>(data));
  settle();
  EXPECT_EQ(findNamed("build r1"), nullptr);
  EXPECT_EQ(find<BuildRoomStatusPopup>(), nullptr);
  EXPECT_TRUE(home().isRoomEnable("r1") && home().isRoomEnable("r3"));
}

TEST_F(RoomsTest, ASaveIsRepairedAtTheStart) {
  givenSave([](Json& save) {
    // Three kinds of damage: a thing in r1, which is not open, a wall that no room makes, and a
    // missing item. The repair opens r1 as the second room and so keeps the thing, drops the wall,
    // and leaves the walls a replay would give.
    addItem(save, 50, "1110", {30, 4})["roomId"] = "r1";
    addItem(save, 51, "5001", {})["wallData"] = "4|4|4|12|1";
    save["items"].erase("2");
  });
  play();
  EXPECT_EQ(saved()["houses"]["beijing"]["rooms"]["r1"]["buildIndex"], 2);
  EXPECT_NE(item(50).parent(), nullptr);
  EXPECT_TRUE(savedItem(51).is_null());
  EXPECT_THAT(describe(map().roomManager().wallList()),
              UnorderedElementsAreArray(describe(WallComputation::replay(home()))));
}

TEST_F(RoomsTest, OurRoomsInAnyOrderGiveWallsThatARestartLeavesAlone) {
  const std::vector<std::string> orders[] = {{"r1", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"},
                                             {"r3", "r9", "r10", "r5", "r8", "r7", "r4", "r6", "r1"},
                                             {"r1", "r9", "r7", "r4", "r6", "r10", "r3", "r5", "r8"}};
  for (const auto& order : orders) {
    options.profile.name = order[1];
    givenSave();
    play();
    for (const std::string& roomId : order) {
      act([&] {
        // The room is started and finished within one act, so no building time has to pass.
        home().startBuildRoom(roomId);
        home().instantOpenRoom(roomId);
      });
      // Compared after each room, so a failure names the room that upset the walls and not just
      // the order.
      ASSERT_THAT(describe(map().roomManager().wallList()),
                  UnorderedElementsAreArray(describe(WallComputation::replay(home()))))
          << roomId;
    }
    // Ids and gids are included this time: a restart must bring back the same walls, not merely
    // equal ones.
    const auto walls = describe(map().roomManager().wallList(), true);
    // A copy, handed over to be checked against the rules for saved data; whole means that nothing
    // in it had to be dropped.
    Json written = saved();
    EXPECT_TRUE(saved::check(written, savedDataRules()).whole()) << order[1];
    restart();
    EXPECT_THAT(describe(map().roomManager().wallList(), true), UnorderedElementsAreArray(walls));
    quit();
  }
}

// One map to try: its rooms as the JSON of the config, and the walls expected once room b is open,
// in the exact order of the wall list.
struct Layout {
  const char* name;
  /// Opened in this order.
  const char* rooms;
  std::vector<std::string> walls;
};

TEST_F(RoomsTest, WallsFollowTheEdgesAndDoorsOfOpenRooms) {
  // In the first layout the rooms meet at x 8, and a door at 2 with width 2 leaves the walls 0 to
  // 2 and 4 to 8. In the second the door takes 0 to 4 of the shared edge, so b keeps 4 to 8 and
  // the larger room's edge goes on from 8 to 16. In the third a gap lies between x 8 and 12, so
  // the wall at 8 stays whole despite its door.
  const Layout layouts[] = {
      {"side by side, with a door",
       R"({"r2": {"x":0,"y":0,"xSize":8,"ySize":8}, "b": {"x":8,"y":0,"xSize":8,"ySize":8,"westDoor":2,"westDoorWidth":2}})",
       {"0|8|8|8|0", "0|0|0|8|1r2", "0|0|8|0|1r2", "16|0|16|8|0", "8|8|16|8|0", "8|0|8|2|1b", "8|4|8|8|1b",
        "8|0|16|0|1b"}},
      {"a smaller room before a larger, whose door is at the corner",
       R"({"r2": {"x":0,"y":0,"xSize":16,"ySize":8,"southDoor":0,"southDoorWidth":4}, "b": {"x":0,"y":8,"xSize":8,"ySize":8}})",
       {"16|0|16|8|0", "0|0|0|8|1r2", "0|0|16|0|1r2", "8|8|8|16|0", "0|16|8|16|0", "0|8|0|16|1b", "4|8|8|8|1b",
        "8|8|16|8|0"}},
      {"apart, so the door stays shut",
       R"({"r2": {"x":0,"y":0,"xSize":8,"ySize":8,"eastDoor":0,"eastDoorWidth":4}, "b": {"x":12,"y":0,"xSize":8,"ySize":8}})",
       {"8|0|8|8|0", "0|8|8|8|0", "0|0|0|8|1r2", "0|0|8|0|1r2", "20|0|20|8|0", "12|8|20|8|0", "12|0|12|8|1b",
        "12|0|20|0|1b"}},
  };
  expectProblem("Roomb");
  for (const Layout& layout : layouts) {
    // The second character of each name differs, so each layout gets a profile name of its own.
    options.profile.name = std::string(1, layout.name[1]);
    editConfig([&](Json& config) { config["maps"]["beijing"] = Json::parse(layout.rooms); });
    // With no items in the save, the walls on the map come from the layout's rooms alone.
    givenSave([](Json& save) { save["items"] = Json::object(); });
    play();
    act([&] { home().instantOpenRoom("b"); });
    EXPECT_EQ(describe(map().roomManager().wallList()), layout.walls) << layout.name;
    quit();
  }
}

TEST_F(RoomsTest, APaperSurvivesTheOpeningOfTheRoomBehindIt) {
  givenSave([](Json& save) {
    openRoom(save, "r3", 2);
    openRoom(save, "r9", 3);
    for (auto& [key, wall] : save["items"].items()) {
      // The long wall that r1 will share once it opens. Its gid is changed in the save so that the
      // paper is there from the start.
      if (wall.value("wallData", "") == "28|28|56|28|1") wall["gid"] = "5110";
    }
  });
  play();
  act([&] { home().instantOpenRoom("r1"); });
  WallComputation::Walls papered = map().roomManager().wallList();
  std::erase_if(papered, [](const auto& wall) { return wall->itemData().gid() != "5110"; });
  // The opening leaves a gap from 40 to 48, and the paper has to be found on both remaining
  // pieces.
  EXPECT_THAT(describe(papered), ElementsAre("28|28|40|28|1r9", "48|28|56|28|1r9"));
}

// A save cannot hold walls that its rooms do not make, so this lays the edge against walls made here.
TEST_F(RoomsTest, APaperStaysOnWhatIsLaidWithinItsWallOrTakesAPlainWallOfItsRoomOrWaitsInStorage) {
  givenSave([](Json& save) {
    openRoom(save, "r3", 2);
    openRoom(save, "r9", 3);
  });
  play();
  act([&] { home().instantOpenRoom("r1"); });
  const RoomData& room = *home().getRoom("r1");
  const Line edge{{28, 28}, {56, 28}};
  // Finds which side of r1 lies on that line. The line must match one of its edges exactly, as the
  // result is dereferenced.
  const Direction side =
      *std::ranges::find(walls::ROOM_SIDES, edge, [&](Direction each) { return room.vo.edge(each); });
  // A papered wall and its room, the walls expected on the edge with their gids, and whether the
  // paper is left over.
  struct Case {
    Line papered;
    std::string roomId;
    std::vector<std::string> laid;
    bool stored;
  };
  // The edge is laid as 28 to 40 and 48 to 56. A paper over all of it covers both. One from 28 to
  // 36 contains neither piece and takes the first plain wall of its room. One from 44 to 56
  // contains the second piece and stays there. A paper of r2 finds no wall of its own room and
  // goes to storage.
  const Case cases[] = {
      {edge, "r9", {"28|28|40|28|1r9 5110", "48|28|56|28|1r9 5110"}, false},
      {{{28, 28}, {36, 28}}, "r9", {"28|28|40|28|1r9 5110", "48|28|56|28|1r9 5001"}, false},
      {{{44, 28}, {56, 28}}, "r9", {"28|28|40|28|1r9 5001", "48|28|56|28|1r9 5110"}, false},
      {edge, "r2", {"28|28|40|28|1r9 5001", "48|28|56|28|1r9 5001"}, true},
  };
  for (const auto& [paperedLine, roomId, laid, stored] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", paperedLine.end.x, roomId));
    const auto papered = WallFactory::createWall(paperedLine, roomId);
    papered->itemData().setGid("5110");
    WallComputation::Walls walls{papered};
    // Laying the edge replaces the old wall and tells which walls were taken and which were laid.
    const auto change = WallComputation::layEdge(home(), room, side, walls);
    // Moves the papers from the taken walls to the laid ones and returns those that found no
    // place. The gids are therefore read only after this call.
    const auto waiting = WallComputation::keepPapers(change.taken, change.laid);
    std::vector<std::string> texts;
    for (const auto& wall : change.laid)
      texts.push_back(wall->itemData().wallData + wall->itemData().roomId + " " + wall->itemData().gid());
    EXPECT_EQ(texts, laid);
    EXPECT_EQ(waiting.size(), stored ? 1U : 0U);
  }
}

// Runs once for each screen size, given as width and height.
struct PanelsOnScreen : RoomsTest, testing::WithParamInterface<std::pair<int, int>> {
  /// Pans until that floor point shows at that point of the screen, as far as the lawn allows.
  void bringTo(const std::string& roomId, IsoPoint point, Point spot) {
    act([&] {
      // Focusing first gives a known view, from which the remaining distance is measured.
      map().focusRoom(roomId);
      // The distance is measured on the screen, while the pan is in the map's own units, so it is
      // divided by the zoom and by the scale of the map on the stage.
      map().pan((map().isoToScreen(point) - spot) / (map().getCurrentZoom() * map().globalMatrix().a));
    });
  }

  /// What is wrong with where the panel stands, if anything.
  std::string problemOf(const DisplayObject& panel) const {
    const Rect box = panel.globalBounds();
    if (box.x < 0 || box.y < 0 || box.right() > options.width || box.bottom() > options.height) return "it is cut off";
    for (DisplayObject* control : shown(&get<InfoPart>())) {
      // Buttons count as controls, and so does anything else that shows the hand cursor.
      if ((dynamic_cast<ButtonBase*>(control) != nullptr || control->handCursor()) &&
          control->globalBounds().intersects(box))
        return "it lies under " + control->name();
    }
    return {};
  }
};
INSTANTIATE_TEST_SUITE_P(, PanelsOnScreen,
                         testing::Values(std::pair(1280, 720), std::pair(800, 480), std::pair(1024, 768),
                                         std::pair(2400, 1080)));

TEST_P(PanelsOnScreen, APanelNearAnEdgeIsWhollyOnTheScreenAndUnderNoControl) {
  // The size has to be set before the game starts.
  std::tie(options.width, options.height) = GetParam();
  givenSave([](Json& save) {
    save["houses"]["beijing"]["rooms"].update({{"r1", roomRecord(3)}, {"r3", roomRecord(2, 2, START_TIME)}});
  });
  play();
  const double width = options.width;
  const double height = options.height;
  const std::vector<std::pair<std::string, Point>> spots{
      {"left", {30, height / 2}},         {"top left", {30, 30}},
      {"bottom left", {30, height - 30}}, {"right", {width - 30, height / 2}},
      {"top", {width / 2, 30}},           {"bottom right", {width - 30, height - 30}},
      {"top right", {width - 30, 30}},    {"bottom", {width / 2, height - 30}}};
  // The menu of a sofa held by the back wall of the first room, at the cell where it was put down.
  const CellPoint heldAt{14, 20};
  // A panel to test, with the floor point it belongs to. It is opened anew at each spot, so open
  // has to cope with a panel that is already there.
  struct Panel {
    std::string name;
    std::string roomId;
    IsoPoint point;
    std::function<void()> open;
    std::function<DisplayObject*()> find;
  };
  const std::vector<Panel> panels{
      {"the held sofa's menu", "r2", ScreenUtil::tileToWorld(heldAt),
       [&] {
         // The sofa stays in hand from one spot to the next, so it is picked and put down only
         // once.
         if (find<ItemMenu>() != nullptr) return;
         pickFromShop("1010");
         tap(pointOf(heldAt));
       },
       [&] { return find<ItemMenu>(); }},
      {"the offer to build", "r1", home().getRoom("r1")->centre(),
       [&] {
         // The sofa from the panel before is still in hand at the first spot; it is given back and
         // the shop closed, so that the sign can be tapped.
         if (find<ItemMenu>() != nullptr) {
           tapMenu("cancel");
           closeShop();
         }
         tapNamed("build r1");
       },
       [&] { return find<BuildRoomPopup>(); }},
      {"the countdown", "r3", home().getRoom("r3")->centre(), [] {}, [&] { return find<BuildRoomStatusPopup>(); }}};
  std::map<std::string, int> pushedIn;
  for (const Panel& panel : panels) {
    for (const auto& [where, spot] : spots) {
      bringTo(panel.roomId, panel.point, spot);
      panel.open();
      ASSERT_NE(panel.find(), nullptr) << panel.name << " at the " << where;
      EXPECT_EQ(problemOf(*panel.find()), "") << panel.name << " at the " << where;
      const Point at = map().isoToScreen(panel.point);
      const Rect box = panel.find()->globalBounds();
      // Counts the spots where a panel centred on its point would stick out. With a box 200 wide
      // and a point 30 from the left edge, 30 is less than 100, and 70 would be cut off.
      if (std::min({at.x, at.y, width - at.x, height - at.y}) < box.width / 2) ++pushedIn[panel.name];
    }
  }
  // The lawn may stop the pan short of a spot. Without at least three such cases for each panel,
  // the checks above could pass without a panel ever having been near an edge.
  for (const Panel& panel : panels) EXPECT_GE(pushedIn[panel.name], 3) << panel.name << ", where it was cut off";
}

}  // namespace
}  // namespace velmora
