/*
 * Plays the shop as a player would, by taps and drags on a running game, and checks what comes of
 * it in coins, cash, home value, experience, storage and the saved records. Tests call begin(),
 * which writes a save, starts the game and notes the home value that valueGained() later measures
 * against. Login replies and catalogue edits are set up before begin(), because the first start
 * already uses them. What is checked after a restart must have come from the save.
 */
#include "base/lang/Lang.h"
#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/items/StorageFullPopup.h"
#include "house/panel/ItemUnit.h"
#include "house/panel/StuffPanel.h"
#include "house/panel/StuffPanelItemList.h"
#include "house/parts/ItemPartsPopup.h"
#include "houseview/panels/ItemMenu.h"
#include "houseview/panels/StatusPopups.h"
#include "shell/messages/Messages.h"
#include "support/HouseDriver.h"
#include "ui/asset/ItemIcon.h"
#include "ui/button/LabelButton.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// begin() does not write these two amounts, so they have to match what the default save holds;
// expected balances are worked out from them, such as 3000 - 400 after a sofa.
constexpr int START_COIN = 3000;
constexpr int START_CASH = 25;
constexpr CellPoint SOFA_SPOT{10, 3};
const std::string SOFA = "1011";
const std::string PARTS_BED = "1530";
const std::string PAPER = "5110";
const std::string FLOOR = "5210";

struct ShoppingTest : HouseTest {
  /// At a level whose next is far away, so that no level-up gets in the way.
  void begin(const Edit& edit = {}) {
    // The level is set before the test's own edit runs, so an edit can still override it, as the
    // strip test does with level 1.
    givenSave([&](Json& save) {
      save["user"]["level"] = 9;
      if (edit) edit(save);
    });
    play();
    // Read after play(), so everything the edited save already counts is part of the baseline. A
    // table stored later therefore gives a negative gain.
    startValue = player().homeValue();
  }

  static int valueOf(const std::string& gid) { return Config::ITEMS().getItemVO(gid)->homeValue(); }
  int valueGained() const { return player().homeValue() - startValue; }

  std::vector<std::string> storedGids() const {
    std::vector<std::string> gids;
    for (const auto& stored : model<ItemsModel>().itemsInStorageList()) gids.push_back(stored->gid());
    return gids;
  }

  std::vector<std::string> cardNames() const {
    std::vector<std::string> names;
    for (const auto& card : get<StuffPanelItemList>().cards()) names.push_back(card->name());
    return names;
  }

  int startValue = 0;
};

TEST_F(ShoppingTest, ASofaIsBoughtDeliveredAcrossARestartAndSignedFor) {
  begin();
  buy(SOFA, SOFA_SPOT);
  const int id = newestItem().itemData().id;
  EXPECT_EQ(player().coin(), START_COIN - 400);
  EXPECT_EQ(valueGained(), 0);
  EXPECT_THAT(spendLog(), ElementsAre("101:400", "301:1011:400"));
  EXPECT_THAT(analytics(), Contains("itemSell gid:1011 type:sofa costType:coin time:2026-1-7"));

  restart(30);
  EXPECT_EQ(item(id).tilePos(), SOFA_SPOT);
  EXPECT_NE(findNamed("ClockBigIcon"), nullptr);
  // The delivery has to go on from where it was when the game closed: the clock still shows after
  // the restart, and once the time is up the saved status is 2, waiting to be signed for.
  skipSeconds(30);
  EXPECT_EQ(savedItem(id)["deliveryStatus"], 2);
  tapItem(item(id));
  // The first tap signs for the sofa. The second meets one already signed for and must add
  // nothing, so after the restart the gain is one sofa's value and 8 experience, not twice that.
  tapItem(item(id));

  restart();
  EXPECT_EQ(item(id).itemData().deliveryStatus, DeliveryStatus::NORMAL);
  EXPECT_EQ(valueGained(), valueOf(SOFA));
  EXPECT_EQ(player().experience(), 8);
  EXPECT_EQ(player().coin(), START_COIN - 400);
}

TEST_F(ShoppingTest, AQuickDeliveryCostsWhatItsPanelSays) {
  begin();
  buy(SOFA, SOFA_SPOT);
  closeShop();
  tapItem(newestItem());
  EXPECT_THAT(texts(&get<DeliverStatusPopup>()), Contains("1"));
  tap(get<DeliverStatusPopup>().button());
  EXPECT_EQ(find<DeliverStatusPopup>(), nullptr);
  EXPECT_EQ(player().cash(), START_CASH - 1);
  EXPECT_EQ(spendLog().back(), "203:1");
  EXPECT_EQ(savedItem(newestItem().itemData().id)["deliveryStatus"], 2);
}

TEST_F(ShoppingTest, OneCoinTooFewBuysNothingAndTheExactPriceDoes) {
  begin([](Json& save) { save["user"]["coin"] = 399; });
  const Json before = saved()["items"];
  buy(SOFA, SOFA_SPOT);
  tapNamed("CloseButton", &get<CostErrorPopup>());
  EXPECT_EQ(saved()["items"], before);
  EXPECT_EQ(map().mapItemPicker().getMapItemAt(SOFA_SPOT), nullptr);
  EXPECT_THAT(spendLog(), IsEmpty());

  act([&] { player().setCoin(400); });
  // The card is not picked again. The refused sofa is still held, so a tap on the floor and the
  // buy button are enough, and 400 coins go down to exactly 0.
  tap(pointOf(SOFA_SPOT));
  tapMenu("buy");
  EXPECT_EQ(player().coin(), 0);
  EXPECT_EQ(saved()["items"].size(), before.size() + 1);
}

TEST_F(ShoppingTest, AnUnboughtItemLeavesWithThePanelOrForAnotherCard) {
  begin();
  const auto count = findAll<Item>().size();
  pickFromShop(SOFA);
  tap(pointOf(SOFA_SPOT));
  pickFromShop("1010");
  tap(pointOf(SOFA_SPOT));
  EXPECT_EQ(findAll<Item>().size(), count + 1);
  closeShop();
  EXPECT_EQ(findAll<Item>().size(), count);
  EXPECT_EQ(player().coin(), START_COIN);
}

TEST_F(ShoppingTest, ATableIsStoredAndSoldWithWhatStandsOnIt) {
  // The tulips are still on their way, so they have added no home value yet.
  begin([](Json& save) { save["items"]["15"].update({{"gid", "2511"}, {"deliveryStatus", 2}}); });
  const int coin = player().coin();
  openShop();
  tapItem(item(TABLE));
  tapMenu("retrieve");
  EXPECT_THAT(storedGids(), ElementsAre("1310", "2511", "2160"));
  // Things with status 2 have not been counted yet, so the table and the tea set (2160) take their
  // value away and the tulips take none.
  EXPECT_EQ(valueGained(), -valueOf("1310") - valueOf("2160"));

  restart();
  pickFromStorage("1310");
  tap(pointOf({12, 12}));
  pickFromStorage("2511");
  tap(pointOf({14, 14}, 3));
  EXPECT_EQ(savedItem(TULIPS)["z"], 3);
  EXPECT_EQ(savedItem(TULIPS)["x"], 14);
  EXPECT_FALSE(savedItem(TULIPS).contains("takeBackTime"));
  EXPECT_NE(findNamed("SignForIcon"), nullptr);
  EXPECT_EQ(valueGained(), -valueOf("2160"));

  dragItem(item(TABLE), {11, 6});
  tapMenu("rotate");
  closeShop();
  restart();
  EXPECT_EQ(item(TABLE).tilePos(), (CellPoint{11, 6}));
  // The tulips stand at {14, 14} on a table at {12, 12}, two cells off both ways. With the table
  // at {11, 6} that makes {13, 8}, and the turn keeps it so.
  EXPECT_EQ(item(TULIPS).tilePos(), (CellPoint{13, 8}));
  EXPECT_EQ(item(TABLE).itemData().o, Direction::WEST);
  EXPECT_EQ(item(TULIPS).itemData().o, Direction::WEST);

  openShop();
  tapItem(item(TABLE));
  tapMenu("sell");
  confirm();
  // Selling the table sells what stands on it: 18 for the table, a tenth of its price of 180, and
  // 12 for the tulips. Home value falls by the table alone, since the unsigned tulips had added
  // none.
  EXPECT_EQ(player().coin(), coin + 18 + 12);
  EXPECT_EQ(valueGained(), -valueOf("1310") - valueOf("2160"));
  EXPECT_EQ(player().experience(), 0);
  EXPECT_THAT(spendLog(), IsEmpty());
  restart();
  EXPECT_TRUE(savedItem(TABLE).is_null() && savedItem(TULIPS).is_null());
  EXPECT_THAT(storedGids(), ElementsAre("2160"));
}

TEST_F(ShoppingTest, AHeldPurchaseShowsAndOutlastsATapOnOtherFurniture) {
  begin();
  openShop();
  pickFromShop(SOFA);
  const MapItemBase* held = control().stuffPanelItem();
  ASSERT_NE(held, nullptr);
  EXPECT_NE(findNamed("HeldMark"), nullptr) << "The panel shows what is held";
  // Tapping furniture moves the focus but not the hold, which are two separate things: focusItem()
  // becomes the armchair while stuffPanelItem() stays the sofa.
  tapItem(item(ARMCHAIR));
  EXPECT_EQ(control().focusItem(), &item(ARMCHAIR));
  EXPECT_EQ(control().stuffPanelItem(), held) << "The purchase is still held";
  EXPECT_NE(findNamed("HeldMark"), nullptr);
  tap(pointOf(SOFA_SPOT));
  EXPECT_EQ(control().focusItem(), held) << "A tap on free floor puts it down";
  tapMenu("buy");
  EXPECT_EQ(player().coin(), START_COIN - 400);
  EXPECT_EQ(findNamed("HeldMark"), nullptr) << "Nothing is held any more";

  pickFromShop(SOFA);
  closeShop();
  openShop();
  EXPECT_EQ(findNamed("HeldMark"), nullptr) << "Closing the shop lets go of what was held";
}

TEST_F(ShoppingTest, TheHeldNoteTellsWhereEachKindOfThingGoes) {
  begin();
  openShop();
  const auto name = [](const std::string& gid) { return Config::ITEMS().getItemVO(gid)->name(); };
  const std::pair<std::string, std::string> notes[] = {
      {SOFA, "Tap free floor to put down the " + name(SOFA)},
      {"5510", "Tap a wall to put up the Window"},
      {PAPER, "Tap a wall to try the " + name(PAPER) + " on it"},
      {FLOOR, "Tap a room to try the " + name(FLOOR) + " on its floor"},
  };
  for (const auto& [gid, note] : notes) {
    pickFromShop(gid);
    EXPECT_THAT(texts(findNamed("HeldMark")), Contains(note)) << gid;
  }
}

TEST_F(ShoppingTest, QuickTapsOnAClosingSellQuestionReachNothingBeneath) {
  begin();
  openShop();
  tapItem(item(LAMP));
  tapMenu("sell");
  const int coin = player().coin();
  const Point button = findText(Lang::getWord("button", "confirm"), &get<MessagePopup>())->globalBounds().center();
  act([&] { map().moveToItem(item(RUG)); });
  // Without something tappable beneath the button the later checks would pass for no reason, so
  // the rug is moved there and this is made sure of first.
  ASSERT_EQ(map().getMapItemAtPoint(map().globalToLocal(button)), &item(RUG)) << "The rug lies under the button";
  // The first tap confirms the sale. The other two land while the question is closing, and it must
  // still swallow them, or the rug would take the focus and open its menu.
  for (int count = 0; count < 3; ++count) tap(button);
  EXPECT_GT(player().coin(), coin);
  EXPECT_EQ(control().focusItem(), nullptr);
  EXPECT_EQ(find<ItemMenu>(), nullptr);
  settle();
  tap(button);
  EXPECT_NE(control().focusItem(), nullptr) << "Once the question has gone, the map takes taps again";
}

TEST_F(ShoppingTest, ARiderStoredOnItsWayArrivesWhenItIsPutDownAgain) {
  begin([](Json& save) {
    save["items"]["15"].update({{"gid", "2590"}, {"deliveryStatus", 1}, {"createTime", START_TIME}});
  });
  openShop();
  tapItem(item(TABLE));
  tapMenu("retrieve");
  pickFromStorage("1310");
  tap(pointOf({12, 12}));
  pickFromStorage("2590");
  tap(pointOf({14, 14}, 3));
  EXPECT_NE(findNamed("ClockBigIcon"), nullptr);
  // The table counts again once it is out, the robot not before it is signed for, so just the tea
  // set left in storage is lacking.
  EXPECT_EQ(valueGained(), -valueOf("2160"));

  skipSeconds(10 * 60);
  EXPECT_EQ(savedItem(TULIPS)["deliveryStatus"], 2);
  tapItem(item(TULIPS));
  EXPECT_EQ(valueGained(), valueOf("2590") - valueOf("2160"));
  EXPECT_EQ(player().experience(), 40);
  EXPECT_THAT(spendLog(), IsEmpty());
}

TEST_F(ShoppingTest, TheDeliveryPanelGoesWithAnItemThatIsSoldOnItsTable) {
  begin([](Json& save) {
    save["items"]["15"].update({{"gid", "2590"}, {"deliveryStatus", 1}, {"createTime", START_TIME}});
  });
  openShop();
  tapItem(item(TABLE));
  tapItem(item(TULIPS));
  ASSERT_NE(find<DeliverStatusPopup>(), nullptr);
  // The panel covers this button here, but not beside every table.
  act([&] { findNamed("Opt_sell")->emit(PointerEvent::CLICK); });
  settle();
  confirm();
  EXPECT_EQ(find<DeliverStatusPopup>(), nullptr);
  EXPECT_TRUE(savedItem(TULIPS).is_null());
}

TEST_F(ShoppingTest, AFullStorageTakesNothingMore) {
  begin([](Json& save) {
    // Fifty stored things fill the storage. The first has a gid the catalogue does not know: it
    // takes up a place but gets no card, which is why 49 cards show and one more thing is still
    // refused.
    for (int id = 100; id < 150; ++id) addItem(save, id, id == 100 ? "no longer sold" : "2160", {})["status"] = "0";
  });
  openTab("storage");
  EXPECT_EQ(cardNames().size(), 49U);
  tapItem(item(BOOKCASE));
  tapMenu("retrieve");
  EXPECT_NE(find<StorageFullPopup>(), nullptr);
  EXPECT_EQ(savedItem(BOOKCASE)["status"], "1");
  EXPECT_EQ(savedItem(100)["gid"], "no longer sold");
  EXPECT_EQ(valueGained(), 0);
}

TEST_F(ShoppingTest, FloorsAndPapersSwapThroughTheStorageAndSellOnce) {
  begin();
  const auto papers = [&] {
    const Json items = saved()["items"];
    // Counts the records in the save, on the wall and in storage alike, so a swap that copied the
    // paper instead of moving it would show as 2.
    return std::ranges::count_if(json::members(items), [](const auto& entry) { return entry.second["gid"] == PAPER; });
  };
  buy(FLOOR, {8, 8});
  buy(PAPER, {18, 0}, 4);
  EXPECT_EQ(player().coin(), START_COIN - 120 - 80);
  EXPECT_EQ(valueGained(), valueOf(FLOOR) + valueOf(PAPER));
  EXPECT_THAT(storedGids(), ElementsAre("5001", "5023"));
  const std::vector<std::string> purchases{"101:120", "301:5210:120", "101:80", "301:5110:80"};

  // Out and back in twice, then out for good: the paper must still be one thing.
  for (const std::string& gid : {std::string("5001"), PAPER, std::string("5001")}) {
    // The menu's buy button also settles a swap from storage, which is free. Round one takes the
    // bought paper down, round two puts it up again, round three takes it down for good.
    pickFromStorage(gid);
    tap(pointOf({18, 0}, 4));
    tapMenu("buy");
  }
  EXPECT_EQ(papers(), 1);
  pickFromStorage(PAPER);
  tap(pointOf({18, 0}, 4));
  tapMenu("sell");
  confirm();
  EXPECT_THAT(storedGids(), ElementsAre("5023"));
  EXPECT_EQ(player().coin(), START_COIN - 120 - 80 + 8);
  // Floors and papers bring no experience, and swapping or selling them is not a purchase.
  EXPECT_EQ(player().experience(), 0);
  EXPECT_EQ(spendLog(), purchases);

  restart();
  EXPECT_EQ(papers(), 0);
  EXPECT_THAT(storedGids(), ElementsAre("5023"));
  EXPECT_EQ(valueGained(), valueOf(FLOOR));
}

TEST_F(ShoppingTest, EveryFloorAndPaperSwatchIsCoveredWhole) {
  begin();
  constexpr int SIZE = 100;
  // Inside the rounded corners and the outline of a swatch that takes most of the icon.
  constexpr int FIRST = 12;
  constexpr int LAST = 72;
  for (const ItemVO* item : Config::ITEMS().itemList()) {
    if (item->subCate() != "floor" && item->subCate() != "wall") continue;
    const auto icon = make<ItemIcon>(item->gid(), SIZE);
    const auto shown = make<Picture>(SIZE, SIZE, 1);
    shown->draw(*icon);
    int bare = 0;
    for (int y = FIRST; y <= LAST; y += 4) {
      // The top byte of a pixel is its alpha. Anything under 0xFF counts as bare, so a seam that
      // is merely see-through is caught as well as a hole.
      for (int x = FIRST; x <= LAST; x += 4) bare += (shown->pixel(x, y) >> 24) != 0xFF;
    }
    EXPECT_EQ(bare, 0) << item->gid();
  }
}

struct CardsInEachLanguage : ShoppingTest, testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, CardsInEachLanguage, testing::Values("en_US", "zh_TW"));

TEST_P(CardsInEachLanguage, ADeliveryTimeEndsBeforeTheStars) {
  options.locale = GetParam();
  // The robot takes ten minutes and has four stars.
  reply(CallName::LOGIN, {{"laterItems", {"2590"}}});
  begin();
  openTab("household", "electronics");
  int timed = 0;
  for (const auto& card : get<StuffPanelItemList>().cards()) {
    if (card->locked()) continue;
    const auto& stars = get<ItemUnitStar>(card.get());
    const double starsLeft = stars.localToGlobal({stars.shownLeft(), 0}).x;
    EXPECT_LE(stars.globalBounds().right(), card->globalBounds().right()) << card->name();
    for (const IconLabel* label : findAll<IconLabel>(card.get())) {
      // Keeps labels whose first character is a digit: 10m gives 0 and stays, while a text with
      // its first digit further on, or with none, is skipped. The position check below then leaves
      // the times, which stand in the lower half of the card.
      if (!label->visible() || label->text().find_first_of("0123456789") != 0) continue;
      if (label->globalBounds().y > card->globalBounds().center().y) {
        ++timed;
        EXPECT_LT(label->globalBounds().right(), starsLeft) << card->name() << " " << label->text();
      }
    }
  }
  EXPECT_GE(timed, 2);
}

TEST_F(ShoppingTest, GiftsKeepTheirIdsAndCostNothing) {
  begin([](Json& save) {
    for (const auto& [id, gid] : {std::pair{50, SOFA}, {51, FLOOR}}) {
      addItem(save, id, gid, {}).update({{"status", "0"}, {"needDeliver", true}, {"hasBuy", true}});
    }
  });
  for (const std::string& gid : {SOFA, FLOOR}) {
    pickFromStorage(gid);
    tap(pointOf(gid == SOFA ? SOFA_SPOT : CellPoint{8, 9}));
    tapMenu("buy");
  }
  EXPECT_EQ(player().coin(), START_COIN);
  EXPECT_THAT(storedGids(), ElementsAre("5023"));
  EXPECT_EQ(savedItem(50)["deliveryStatus"], 1);
  EXPECT_EQ(savedItem(51)["status"], "1");
  EXPECT_EQ(savedItem(51)["needDeliver"], false);
  // 52 is the id after the gifts'; a record there would mean that a gift was bought as a new
  // thing.
  EXPECT_TRUE(savedItem(52).is_null());
}

TEST_F(ShoppingTest, ABedIsBuiltFromOwnedAndBoughtParts) {
  begin([](Json& save) {
    for (const char* id : {"13", "14", "15"}) save["items"].erase(id);
    save["gifts"] = {{"9001", 1}, {"9002", 5}};
    save["user"]["cash"] = 5;
  });
  buy(PARTS_BED, {12, 8});
  closeShop();
  const int id = newestItem().itemData().id;
  tapItem(item(id));
  // Owned parts are taken off the bill. A 9001 at 2 and the 9003 parts at 4 are still to be had,
  // which makes 6; the five 9002 already cover their share.
  EXPECT_EQ(get<ItemPartsPopup>().totalCost(), 6);
  tapText("Build now");
  tapText("6 Buy all");
  settle();
  confirm();
  tapNamed("CloseButton", &get<CostErrorPopup>());
  EXPECT_EQ(player().cash(), 5);

  tapText("2", findNamed("9001", &get<ItemPartsPopup>()));
  act([&] { player().setCash(player().cash() + 1); });
  tapText("4 Buy all");
  settle();
  confirm();
  tapText("Build now");
  EXPECT_EQ(player().cash(), 0);
  EXPECT_THAT(spendLog(), ElementsAre("101:900", "301:1530:900", "205:2", "205:4"));

  restart();
  // Building uses up the parts: 9001 and 9003 end at 0, and one of the five 9002 is taken, leaving
  // 4. The bed then still waits to be signed for, so its value comes with the tap.
  EXPECT_EQ(saved()["gifts"], (Json{{"9001", 0}, {"9002", 4}, {"9003", 0}}));
  EXPECT_EQ(valueGained(), 0);
  tapItem(item(id));
  EXPECT_EQ(valueGained(), valueOf(PARTS_BED));
  EXPECT_EQ(player().experience(), 24);
}

TEST_F(ShoppingTest, TheStripPagesFlingsLocksAndUnfoldsColours) {
  begin([](Json& save) { save["user"]["level"] = 1; });
  openTab("building", "wall");
  openTab("furniture", "chair");
  const auto& row = get<StuffUnitLayout>();
  for (ItemUnit* card : {row.cards().front().get(), row.cards().back().get()}) {
    EXPECT_EQ(get<ItemIcon>(card).boundsIn(card).center().y, 100) << "Locked or not, the picture keeps its place";
  }
  const auto times = findAll<IconLabel>(row.cards().front().get());
  const auto time = std::ranges::find_if(times, [](const IconLabel* label) { return label->text() == "0s"; });
  ASSERT_NE(time, times.end());
  EXPECT_EQ(get<Icon>(*time).width(), 26);
  const double start = row.x();
  tapNamed("ArrowRight");
  // An arrow moves the strip by 735 but not past its end. If the mask ended at 800 and the row
  // were 1200 wide, a strip at 0 would stop at -400 instead of -735.
  EXPECT_EQ(row.x(), std::max(start - 735, row.mask()->rect.right() - row.rowWidth()));
  tapNamed("ArrowLeft");
  EXPECT_EQ(row.x(), start);

  const Point grip = row.cards()[3]->globalBounds().center();
  drag(grip, grip - Point{90, 0}, 6);
  const double released = row.x();
  settle();
  // The hand lets go in motion, so the strip must run on by itself after the release. The press
  // began on a card, which must not be picked by it.
  EXPECT_LT(row.x(), released - 100);
  EXPECT_EQ(control().stuffPanelItem(), nullptr);

  const ItemUnit& last = *row.cards().back();
  act([&] { get<StuffPanelItemList>().scrollTo(last); });
  tap(last);
  EXPECT_EQ(control().stuffPanelItem(), nullptr);
  act([&] { player().setLevel(30); });
  EXPECT_TRUE(std::ranges::none_of(row.cards(), &ItemUnit::locked));
}

// Unfolded colours are not more sofas: the card and its colours are drawn as one family until they fold back.
TEST_F(ShoppingTest, UnfoldedColoursReadAsAFamilyOfTheirCard) {
  begin();
  openTab("furniture", "sofa");
  const auto& row = get<StuffUnitLayout>();
  const auto family = [&] {
    std::string marks;
    for (const auto& card : row.cards()) marks += findNamed("ColorItemUnitBG", card.get()) != nullptr ? 'F' : '-';
    return marks;
  };
  const auto unfolded = [&](const std::string& gid) {
    // The card sits at its own position, its colours follow, and the rest is plain. With nine
    // cards, the tapped one at 2 and three colours this gives --FFFF---. The count of cards
    // includes the colours, so this has to be called after the tap.
    const auto at = std::ranges::find(row.cards(), gid, &DisplayObject::name) - row.cards().begin();
    const auto colours = std::ssize(split(Config::ITEMS().getItemVO(gid)->colorItems(), "|"));
    return std::string(at, '-') + std::string(colours + 1, 'F') +
           std::string(std::ssize(row.cards()) - at - colours - 1, '-');
  };
  EXPECT_EQ(family().find('F'), std::string::npos);
  tap(findNamed("1010"));
  EXPECT_EQ(family(), unfolded("1010"));
  tap(findNamed("1020"));
  EXPECT_EQ(family(), unfolded("1020")) << "The first family is plain again";
}

TEST_F(ShoppingTest, ColoursOfTheLastCardButOneCanAllBeReached) {
  begin([](Json& save) {
    addItem(save, 50, "1010", {})["status"] = "0";
    save["user"]["level"] = 30;
  });
  openTab("furniture", "sofa");
  const auto& row = get<StuffUnitLayout>();
  const auto cards = row.cards();
  ItemUnit& unfolding = **std::ranges::find_if(cards.rbegin(), cards.rend(), [](const Ref<ItemUnit>& card) {
    return !card->itemData().vo()->colorItems().empty();
  });
  act([&] { get<StuffPanelItemList>().scrollTo(unfolding); });
  tap(unfolding);
  advanceMs(600);
  ASSERT_GT(row.cards().size(), cards.size());
  tapNamed("ArrowRight");
  // Being in the row is not enough: the last card must be what a press at its centre really hits,
  // so it is neither cut off by the strip nor covered.
  EXPECT_EQ(stage().targetAt(row.cards().back()->globalBounds().center()), row.cards().back());

  const auto unfolded = row.cards().size();
  const double scrolled = row.x();
  closeShop();
  openShop();
  EXPECT_EQ(get<StuffUnitLayout>().cards().size(), unfolded) << "Opening the panel again keeps the colours open";

  // A login that changes neither the offer nor its prices leaves the list as it was.
  closeShop();
  reply(CallName::LOGIN, {{"ucode", "1234"}});
  leaveAndReturn(5);
  openShop();
  EXPECT_EQ(get<StuffUnitLayout>().cards().size(), unfolded);
  EXPECT_EQ(get<StuffUnitLayout>().x(), scrolled);
}

TEST_F(ShoppingTest, DiscountsAndLaterItemsComeWithTheLogin) {
  // Two discounts meet on the sofa: 400 halved by its category and halved again by its own entry
  // makes 100. 1010 has just the first and costs 200, the floor falls from 120 to 60 through
  // building, and the table keeps its 180.
  reply(CallName::LOGIN,
        {{"laterItems", {"1770", "unknown"}},
         {"discounts",
          {{"cate", {{"ratioCoin", 0.5}, {"ratioCash", 0.5}, {"items", {"furniture:sofa", "building"}}}},
           {"good", {{"ratioCoin", 0.5}, {"ratioCash", -1}, {"items", {SOFA}}}}}}});
  begin();
  const auto coinOf = [](const std::string& gid) { return Config::ITEMS().getItemVO(gid)->coin(); };
  EXPECT_EQ(coinOf("1010"), 200);
  EXPECT_EQ(coinOf(SOFA), 100);
  EXPECT_EQ(coinOf(FLOOR), 60);
  EXPECT_EQ(coinOf("1310"), 180);
  const Json firstSeen = savedFlag("itemTimeMap");
  EXPECT_EQ(firstSeen.size(), 1U);

  reply(CallName::LOGIN,
        {{"laterItems", {"1770"}},
         {"discounts", {{"all", {{"ratioCoin", 0.9}}}, {"good", {{"ratioCoin", 0.1}, {"items", {SOFA}}}}}}});
  leaveAndReturn(5);
  // New discounts replace the old ones instead of adding to them: 400 times 0.9 is 360, reckoned
  // from the full price and not from 100. The sofa's own 0.1 does not count beside the one for
  // all.
  EXPECT_EQ(coinOf(SOFA), 360);
  EXPECT_EQ(savedFlag("itemTimeMap"), firstSeen);
  EXPECT_EQ(Config::ITEMS().getItemVO("1770")->status(), ItemVOStatus::ACTIVE_LATER);

  reply(CallName::LOGIN, {{"ucode", "1234"}});
  leaveAndReturn(5);
  EXPECT_EQ(coinOf(SOFA), 360) << "The discounts held stay";
}

TEST_F(ShoppingTest, TheLoginsDiscountsReplaceThoseOfTheCatalogue) {
  editConfig([](Json& data) { data["items"]["1010"]["coinDiscount"] = 0.5; });
  reply(CallName::LOGIN, {{"ucode", "1234"}});
  begin();
  EXPECT_EQ(Config::ITEMS().getItemVO("1010")->coinDiscount(), 1);
}

TEST_F(ShoppingTest, AResetUnderTheOpenPanelLeavesNothingOfTheOldHouse) {
  editConfig([](Json& data) { data["missions"] = Json::array(); });
  begin([](Json& save) {
    addItem(save, 50, SOFA, {})["status"] = "0";
    save["houses"]["beijing"]["rooms"]["r1"] = roomRecord(3);
  });
  openTab("storage");
  // The move is made but the panel is still open when the reset comes; a late save of it would put
  // the old y of 7 into the new house, where the bookcase stands at 5.
  dragItem(item(BOOKCASE), {1, 7});
  send(CommonMessage::RESET_GAME);
  settle();
  EXPECT_EQ(savedItem(BOOKCASE)["y"], 5);
  EXPECT_EQ(findNamed("build r1"), nullptr);
  EXPECT_EQ(control().status(), MapController::SELECT_MODE);
  openShop();
  EXPECT_THAT(cardNames(), IsEmpty());
}

}  // namespace
}  // namespace velmora
