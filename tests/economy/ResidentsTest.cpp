/*
 * Taps and types in the popup where a room's resident is chosen and renamed, and compares what is
 * shown with the model and the save. A saved record holds the names by resident id under images
 * and the chosen resident under imageOn. The helpers look up their targets on the screen at each
 * call, so the popup has to be open before they are used. Tests that type a name close the popup
 * by its cross before they read the save.
 */
#include "base/controls/Icon.h"
#include "economy/EconomyTest.h"
#include "economy/residents/NPCModel.h"
#include "economy/residents/NPCSettingPopup.h"
#include "economy/residents/NPCUnits.h"
#include "houseview/npc/NPCAvatar.h"
#include "missions/MissionGuideMessage.h"
#include "ui/info/OptionArea.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

using testing::Contains;

struct ResidentsTest : EconomyTest {
  NPCModel& residents() const { return model<NPCModel>(); }
  GameTextField& nameField() const { return *get<NPCSettingPopup>().nameLabel(); }

  void openResidents() {
    tapNamed("OptionAreaButton");
    // The button is tapped only once the option area has had time to open, and the second wait
    // does the same for the popup.
    advanceMs(400);
    tap(get<OptionArea>().npcButton.get());
    advanceMs(400);
  }

  /// The pencil leans on the top right corner of the name's plate.
  Point pencil() const {
    const Rect plate = get<NPCSettingPopup>().namePlate()->globalBounds();
    return {plate.right() - 8, plate.y + 10};
  }

  void retype(const std::string& name, bool onPencil = false) {
    onPencil ? tap(pencil()) : tap(nameField());
    // The tap may leave the caret anywhere in the name, and backspace erases only what stands
    // before it.
    key(Key::END);
    // Eleven characters are the longest name the field keeps: the first test types fifteen and
    // finds the first eleven.
    for (int erased = 0; erased < 11; ++erased) key(Key::BACKSPACE);
    if (!name.empty()) type(name);
  }

  void tapTile(const std::string& id) {
    const auto tiles = findAll<NPCUnit>();
    // An empty tile counts as an empty id and so matches no resident. The id asked for must be on
    // one of the tiles shown, as the result is dereferenced.
    tap(*std::ranges::find(tiles, id, [](const NPCUnit* tile) { return tile->data() ? tile->data()->id() : ""; }));
  }

  /// From left to right.
  std::vector<NPCSelectorUnit*> roomUnits() const {
    auto units = findAll<NPCSelectorUnit>();
    std::ranges::sort(units, {}, &DisplayObject::x);
    return units;
  }

  static void addBedroom(Json& save) {
    // The 2 is the place in the order of building, which puts r1 to the right of r2 despite its
    // name.
    openRoom(save, "r1", 2);
    save["residents"]["r1"] = {{"images", {{"luna", "Moon"}, {"theo", "Ted"}}}, {"imageOn", {"theo"}}};
  }
};

TEST_F(ResidentsTest, AResidentIsChosenAndNamedAndKeepsTheNameAfterARestart) {
  begin(1);
  int shown = 0;
  // Counting starts before the popup opens, or its message would be missed.
  count(MissionGuideMessage::NPC_SETTING_SHOW, shown);
  openResidents();
  EXPECT_EQ(shown, 1);
  retype("<b>Me</b> & you");
  EXPECT_THAT(texts(roomUnits().front()), Contains("<b>Me</b> &"));
  // Typing changes what the popup shows, while the model keeps the old name until the player moves
  // on, here by tapping another tile.
  EXPECT_EQ(residents().getActivedNPCData("r2")->name(), "Mia");

  tapTile("leo");
  EXPECT_EQ(nameField().text(), "Leo");
  EXPECT_EQ(get<NPCAvatar>().data().id(), "leo");
  retype("小獅子");
  tapCross();
  EXPECT_THAT(analytics(), testing::IsSupersetOf({"click type:npc", "npcname npcid:mia", "npc npcid:leo"}));

  restart();
  EXPECT_EQ(saved()["residents"]["r2"],
            Json({{"images", {{"mia", "<b>Me</b> &"}, {"leo", "小獅子"}}}, {"imageOn", {"leo"}}}));
  openResidents();
  EXPECT_EQ(nameField().text(), "小獅子");
  tapTile("mia");
  EXPECT_EQ(nameField().text(), "<b>Me</b> &");
}

TEST_F(ResidentsTest, ATapOnTheNameOrOnItsPencilLetsThePlayerType) {
  begin(1);
  for (const bool onPencil : {false, true}) {
    openResidents();
    const std::string name = onPencil ? "By pencil" : "By name";
    retype(name, onPencil);
    EXPECT_EQ(nameField().text(), name);
    tapCross();
    EXPECT_EQ(saved()["residents"]["r2"]["images"]["mia"], name);
    restart();
  }
}

TEST_F(ResidentsTest, RoomsStandInTheOrderOfBuildingAndANameStaysWithItsRoom) {
  begin(3, addBedroom);
  openResidents();
  ASSERT_EQ(roomUnits().size(), 2U);
  EXPECT_THAT(texts(&get<NPCSettingPopup>()),
              testing::UnorderedElementsAre("Residents", "Living Room", "Mia", "Bedroom", "Ted", "Mia"))
      << "The title, the rooms with their residents, and the name being edited";
  EXPECT_EQ(roomUnits().front()->roomId(), "r2");
  // An emptied name is kept as an empty one. It must neither fall back to Mia nor pass to the
  // bedroom when that room is tapped next.
  retype("");
  tap(roomUnits().back());
  EXPECT_EQ(nameField().text(), "Ted");
  EXPECT_TRUE(roomUnits().back()->selected() && !roomUnits().front()->selected());
  tapCross();
  EXPECT_EQ(saved()["residents"]["r2"]["images"]["mia"], "");
  EXPECT_EQ(saved()["residents"]["r1"]["images"]["theo"], "Ted");
}

TEST_F(ResidentsTest, ARoomWithOneResidentShowsItsSecondTileEmpty) {
  begin(3, [](Json& save) {
    openRoom(save, "r3", 2);
    save["residents"]["r3"] = {{"images", {{"bruno", "Bruno"}}}, {"imageOn", {"bruno"}}};
  });
  openResidents();
  tap(roomUnits().back());
  ASSERT_EQ(nameField().text(), "Bruno");
  auto tiles = findAll<NPCUnit>();
  std::ranges::sort(tiles, {}, &DisplayObject::x);
  ASSERT_EQ(tiles.size(), 2U) << "Both tiles show";
  EXPECT_EQ(tiles.front()->data()->id(), "bruno");
  const NPCUnit& empty = *tiles.back();
  EXPECT_EQ(empty.data(), nullptr);
  EXPECT_FALSE(empty.selected());
  EXPECT_EQ(find<Icon>(tiles.back()), nullptr) << "and the empty one is clear";

  // A tap on the tile without a resident must change neither the name, the selection nor the save.
  tap(empty);
  EXPECT_EQ(nameField().text(), "Bruno");
  EXPECT_TRUE(tiles.front()->selected());
  tapCross();
  EXPECT_EQ(saved()["residents"]["r3"]["imageOn"], Json({"bruno"}));
}

TEST_F(ResidentsTest, ADamagedRecordLeavesAnEmptyPopupThatStillCloses) {
  begin(1, [](Json& save) {
    // The chosen resident does not exist. The sound entry for mia does not rescue the room, which
    // is left out of the popup and gets no avatar.
    save["residents"] = {{"r2", {{"images", {{"nobody", "X"}, {"mia", "M"}}}, {"imageOn", {"nobody"}}}}};
  });
  EXPECT_EQ(find<NPCAvatar>(), nullptr);
  openResidents();
  EXPECT_TRUE(roomUnits().empty());
  tapCross();
  EXPECT_EQ(topPopup(), nullptr);
}

TEST_F(ResidentsTest, NeitherAFriendNorAnEarlierAccountLeavesNamesBehind) {
  givenSave();
  // Taken before the bedroom is added, so this save knows nothing of Moon and Ted.
  const Json otherAccount = saved();
  begin(3, addBedroom);

  const auto friends = make<FriendNPCModel>();
  // The friend's room and resident have the same ids as the player's own, so any sharing between
  // the two models would show in the names.
  friends->fill({{"r1", {{"images", {{"luna", "Theirs"}}}, {"imageOn", {"luna"}}}}});
  EXPECT_EQ(friends->getActivedNPCData("r1")->name(), "Theirs");
  EXPECT_EQ(residents().getOwnNPCs("r1").front()->name(), "Moon");
  EXPECT_ANY_THROW(friends->fill({{"r1", {{"images", {{"nobody", "X"}}}, {"imageOn", {"nobody"}}}}}));

  replaceUserData(otherAccount);
  // The room starts from the default names with the first resident chosen, not from the Moon and
  // Ted of the account before.
  act([&] { residents().initRoomNPC("r1"); });
  EXPECT_EQ(saved()["residents"]["r1"],
            Json({{"images", {{"luna", "Luna"}, {"theo", "Theo"}}}, {"imageOn", {"luna"}}}));
}

}  // namespace
}  // namespace velmora
