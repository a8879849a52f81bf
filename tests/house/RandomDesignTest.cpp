// Taps at random through design mode, and checks after every step that the books and the map agree.
#include "house/items/ItemsModel.h"
#include "house/panel/StuffPanel.h"
#include "house/panel/StuffPanelItemList.h"
#include "houseview/item/Wall.h"
#include "houseview/map/RoomManager.h"
#include "houseview/panels/StatusPopups.h"
#include "platform/core/Random.h"
#include "shell/messages/Messages.h"
#include "support/HouseDriver.h"
#include "ui/button/LabelButton.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace {

constexpr int STEPS = 500;
constexpr std::array GIDS{"1010", "1310", "2160", "2590", "3210", "3810", "5410", "5110", "5210"};

// Each parameter seeds the dice for a run of its own, and the choices in the steps are drawn from
// those dice, so a failing seed can be played again. After each step checkMap compares what is
// shown with what is owned, and unexplainedValue does the same for the home value.
struct RandomDesignTest : HouseTest, testing::WithParamInterface<int> {
  Random dice{static_cast<std::uint64_t>(GetParam())};

  // The list must not be empty. The pick is returned by value, so it does not depend on the list
  // afterwards.
  auto anyOf(const auto& list) { return list[dice.below(static_cast<int>(list.size()))]; }
  const ItemsModel& items() const { return model<ItemsModel>(); }

  Point anywhere() {
    const auto shownItems = findAll<Item>(&map());
    // About half the points hit the middle of a shown thing, as random cells alone would seldom do
    // so.
    if (dice.below(2) == 0 && !shownItems.empty()) return anyOf(shownItems)->globalBounds().center();
    // Each coordinate runs from -8 to 25, so negative cells are tried as well.
    return pointOf({dice.below(34) - 8, dice.below(34) - 8});
  }

  /// Only the map itself, so that no other screen opens.
  void touchMap(bool dragging) {
    const Point from = anywhere();
    if (!map().contains(stage().targetAt(from))) return;
    dragging ? drag(from, anywhere(), 2) : tap(from);
    // Brings the view back to r2 after a drag, so that later points are chosen from the same view.
    act([&] { map().focusRoom("r2"); });
  }

  void pickCard() {
    const auto& stored = items().itemsInStorageList();
    // With an empty storage the second roll is skipped and the card comes from the shop.
    if (!stored.empty() && dice.below(2) == 0) return pickFromStorage(anyOf(stored)->gid());
    pickFromShop(anyOf(GIDS));
  }

  void step() {
    // Rolls run from 0 to 19, and a branch that does not apply passes its roll on. With an item
    // menu alone open, 0 to 6 tap the menu, 7 to 12 tap the map, 13 to 15 drag, 16 and 17 pick a
    // card, 18 opens a tab and 19 may close the shop.
    const int roll = dice.below(20);
    // An open question is answered before anything else, with yes on 14 rolls out of 20.
    if (auto* question = find<MessagePopup>()) {
      settle();
      roll < 14 ? confirm() : tapNamed("CloseButton", question);
      settle();
    } else if (auto* menu = find<ItemMenu>(); menu != nullptr && roll < 7) {
      tap(anyOf(menu->children()).get());
    } else if (auto* panel = find<DeliverStatusPopup>(); panel != nullptr && roll < 9) {
      tap(panel->button());
    } else if (roll < 16) {
      touchMap(roll >= 13);
    } else if (roll < 18) {
      pickCard();
    } else if (roll == 18) {
      openTab("furniture");
    } else if (find<StuffPanel>() != nullptr && dice.below(2) == 0) {
      closeShop();
    }
  }

  /// What the home value has beyond that of the placed things.
  int unexplainedValue() const {
    // Placing a thing that counts 10 raises the home value and the sum by 10 each, so the
    // difference stays the same. It shifts when a thing is counted twice or not at all.
    int value = player().homeValue();
    for (const auto& thing : items().placedItems()) value -= thing->itemData().countedHomeValue();
    return value;
  }

  void checkMap() const {
    for (Item* shownItem : findAll<Item>(&map())) {
      // The thing from the panel is out of focus after a refused press, and then must not be found
      // in the grid.
      if (shownItem == control().stuffPanelItem() && shownItem != control().focusItem()) {
        // Red where the last press could not put it, and filed nowhere.
        ASSERT_EQ(shownItem->colorTransform().redOffset, MapItemMover::REFUSED_TINT.redOffset);
        ASSERT_THAT(map().getMapItemsAtGrid(shownItem->tilePos()), testing::Not(testing::Contains(shownItem)));
        continue;
      }
      // Exactly one match is asked for, so a thing entered twice in the books fails too. Otherwise
      // it may only be the one in hand, not yet owned.
      const bool owned = std::ranges::count(items().placedItems(), shownItem, &Ref<MapItemBase>::get) == 1;
      ASSERT_TRUE(owned || (shownItem == control().stuffPanelItem() && shownItem == control().focusItem()));
      ASSERT_THAT(map().getMapItemsAtGrid(shownItem->tilePos()), testing::Contains(shownItem));
    }
    // Menus, previews and darkened things are allowed while something is being placed, so the rest
    // holds for select mode alone.
    if (control().status() != MapController::SELECT_MODE) return;
    ASSERT_EQ(find<ItemMenu>(), nullptr);
    ASSERT_TRUE(map().roomManager().previewFloorRoomId().empty() && map().roomManager().getPrevWall().empty());
    ASSERT_TRUE(std::ranges::none_of(findAll<Item>(&map()), &Item::isDark));
  }
};

TEST_P(RandomDesignTest, NothingIsLeftBehindDuplicatedOrMiscounted) {
  givenSave([](Json& save) {
    save["user"].update({{"level", 30}, {"coin", 1'000'000}, {"cash", 10'000}, {"homeValue", 5000}});
    int id = 50;
    for (const char* gid : GIDS) {
      // Ids run from 50 to 58, so the five even ones still need delivery and the four odd ones do
      // not.
      const bool needDeliver = id % 2 == 0;
      addItem(save, id++, gid, {}).update({{"status", "0"}, {"needDeliver", needDeliver}, {"hasBuy", true}});
    }
  });
  play();
  // Taken as it is after the start, since the save's home value need not equal the sum of its
  // things.
  const int unexplained = unexplainedValue();
  for (int count = 0; count < STEPS; ++count) {
    step();
    // An assertion in checkMap only leaves checkMap; this wrapper ends the test and names the
    // step.
    ASSERT_NO_FATAL_FAILURE(checkMap()) << "step " << count;
    ASSERT_EQ(unexplainedValue(), unexplained) << "step " << count;
  }

  // Closes the panel first, so that the books and the save are compared with nothing left in hand.
  send(CommonMessage::CLOSE_STUFF_PANEL);
  const Json owned = items().encode();
  const Json written = saved()["items"];
  ASSERT_EQ(written.size(), owned.size());
  for (const auto& [id, record] : json::members(owned)) {
    // The written record is read and encoded again, so that both sides are compared in the same
    // form.
    ItemData read;
    read.fill(json::at(written, id));
    for (const char* key : {"gid", "status", "deliveryStatus"}) EXPECT_EQ(read.encode()[key], record[key]) << id;
    // The position is compared only for things with status 1; the others need to agree on the
    // first three keys alone.
    if (record["status"] != "1") continue;
    for (const char* key : {"x", "y", "z", "o"}) EXPECT_EQ(read.encode()[key], record[key]) << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomDesignTest, testing::Range(0, 4));

}  // namespace
}  // namespace velmora
