/*
 * Plays the house through a series of scenes and takes a named picture after most steps: map
 * zooms, room states, marks on items, the shop and the parts panel. A test first arranges the
 * save, and in one case the login reply, then calls play() and drives the running game by taps,
 * drags and direct calls inside act(). The steps of a test build on each other, so one inserted
 * midway can change every later picture.
 */
#include "houseview/item/CareTip.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/RoomManager.h"
#include "houseview/npc/NPCAvatar.h"
#include "shell/manager/FlagDataName.h"
#include "support/HouseDriver.h"
#include "support/ScreenTest.h"
#include "ui/info/InfoPart.h"
#include "ui/info/MoneyArea.h"

namespace velmora {
namespace {

struct HouseScreens : ScreenTest {};
INSTANTIATE_TEST_SUITE_P(, HouseScreens, ScreenTest::LOCALES, ScreenTest::nameOf);

struct HouseScreensAtBothSizes : ScreenTest {};
INSTANTIATE_TEST_SUITE_P(, HouseScreensAtBothSizes, ScreenTest::LOCALES_AT_BOTH_SIZES, ScreenTest::nameOf);

TEST_P(HouseScreens, Showpiece) {
  givenShowpiece();
  play();
  shoot("house-start");
  act([&] {
    // The argument is a factor on the current zoom and not a target, so its inverse leads to
    // exactly 1: at a zoom of 0.8 the factor is 1.25.
    map().zoomIn(1 / map().getCurrentZoom());
    map().focusRoom("r1");
  });
  shoot("house-zoom-1");
  act([&] {
    // Ten times the zoom of 1 is far beyond the 1.2 that the picture is named for, so this shot
    // shows the upper limit. The 0.1 below reaches the lower one in the same way.
    map().zoomIn(10);
    map().focusRoom("r9");
  });
  shoot("house-zoom-1.2");
  act([&] {
    map().zoomIn(0.1);
    map().pan({0, -260});
  });
  shoot("house-zoom-0.5");
  act([&] { map().roomManager().showWalls(); });
  shoot("house-walls-up");
}

TEST_P(HouseScreens, RoomStates) {
  givenSave([](Json& save) {
    save["houses"]["beijing"]["rooms"].update(
        {{"r1", HouseDriver::roomRecord(3)}, {"r3", HouseDriver::roomRecord(2, 4, START_TIME - 700)}});
  });
  play();
  pinch({640, 360}, 0.6);
  shoot("house-room-states");
  tapNamed("build r1");
  shoot("house-build-offer");
}

TEST_P(HouseScreensAtBothSizes, PanelsAtTheLeftEdge) {
  // The test plays twice, and each round writes r1 anew before play(). The quit() at the end lets
  // the second round start from its own save.
  for (const bool building : {false, true}) {
    givenSave([building](Json& save) {
      save["houses"]["beijing"]["rooms"]["r1"] =
          building ? HouseDriver::roomRecord(2, 4, START_TIME) : HouseDriver::roomRecord(3);
    });
    play();
    act([&] {
      map().focusRoom("r1");
      const Point centre = map().isoToScreen(map().houseModel().getRoom("r1")->centre());
      // Moves the room's centre to 40 pixels from the left edge at half height. The distance is in
      // screen pixels, so it is divided by the zoom and the global scale to become map units: a
      // centre at (640, 300) on a screen 720 high is (600, -60) away, which at zoom 0.5 and scale
      // 1 gives a pan of (1200, -120).
      map().pan((centre - Point{40, options.height / 2.0}) / (map().getCurrentZoom() * map().globalMatrix().a));
    });
    if (!building) tapNamed("build r1");
    shoot(building ? "house-building-left" : "house-build-offer-left");
    quit();
  }
}

TEST_P(HouseScreensAtBothSizes, Markers) {
  givenSave([](Json& save) {
    addItem(save, 50, "1012", {10, 1}).update({{"deliveryStatus", 1}, {"createTime", START_TIME - 20}});
    save["items"]["16"]["deliveryStatus"] = 2;
    save["items"]["9"]["deliveryStatus"] = 3;
    for (const char* id : {"15", "17", "18", "12"}) save["items"][id]["careStatus"] = 1;
  });
  play();
  shoot("house-markers");
  act([&] {
    // The distance from the care mark to the middle of the coin bar becomes the pan, so that the
    // two overlap in the picture.
    const Point mark = item(TULIPS).tip()->globalBounds().center();
    const Point counter = model<InfoPart>().moneyArea->coinBar->globalBounds().center();
    map().pan((mark - counter) / (map().getCurrentZoom() * map().globalMatrix().a));
  });
  shoot("house-care-mark-under-counters");
  act([&] { map().focusRoom("r2"); });
  tapItem(item(50));
  shoot("house-delivery");
  tap(get<NPCAvatar>());
  shoot("house-resident-name");
}

TEST_P(HouseScreensAtBothSizes, Shop) {
  givenSave([](Json& save) {
    save["user"]["level"] = 4;
    addItem(save, 50, "1012", {}).update({{"status", "0"}, {"needDeliver", true}});
    for (const auto& [id, gid] : {std::pair{51, "2160"}, {52, "5111"}, {53, "5211"}, {54, "V007"}})
      addItem(save, id, gid, {})["status"] = "0";
  });
  // Like the login reply below, this has to be in place before play().
  givenFlag(std::string(FlagDataName::SHOW_DAILY_REWARD_POPUP), false);
  reply(CallName::LOGIN,
        {{"laterItems", {"2590"}},
         {"discounts", {{"good", {{"ratioCoin", 0.8}, {"ratioCash", 0.8}, {"items", {"1020", "1530"}}}}}}});
  play();
  // Popups from the start would lie over the shop and take its taps.
  act([] { Game::popupManager().removeAll(); });
  openTab("furniture", "sofa");
  shoot("shop-sofas");
  tapNamed("1010");
  settle();
  shoot("shop-colours");
  openTab("decoration", "plant");
  tapNamed("3010");
  shoot("shop-plant-colours");
  openTab("furniture", "bed");
  shoot("shop-beds");
  openTab("building", "wall");
  shoot("shop-wallpapers");
  openTab("building", "floor");
  shoot("shop-floors");
  openTab("household", "electronics");
  shoot("shop-electronics");
  openTab("storage");
  shoot("shop-storage");

  pickFromShop("1011");
  shoot("shop-held");
  tap(pointOf({10, 3}));
  shoot("shop-buying");
  // The last argument keeps the item held after the move, so the picture catches it over the
  // refused place. The release() after the shot ends the drag.
  dragItem(*control().focusItem(), {10, 10}, 0, false);
  shoot("shop-no-place");
  release();
  pickFromShop("5110");
  shoot("shop-held-paper");
  tap(pointOf({18, 0}, 4));
  shoot("shop-wallpaper");
  pickFromShop("5510");
  shoot("shop-held-window");
  pickFromShop("5210");
  shoot("shop-held-floor");
  closeShop();
  openShop();
  dragItem(item(TABLE), {12, 22});
  tapMenu("rotate");
  shoot("shop-no-turn");
  tapItem(item(TULIPS));
  shoot("shop-editing");
  tapMenu("sell");
  shoot("shop-selling");
}

TEST_P(HouseScreensAtBothSizes, Parts) {
  givenSave([](Json& save) {
    for (const char* id : {"13", "14", "15"}) save["items"].erase(id);
    addItem(save, 50, "1530", {12, 8})["deliveryStatus"] = 3;
    // Assigned as a whole and not updated, so these two are the only gifts, whatever the save held
    // before.
    save["gifts"] = {{"9001", 1}, {"9002", 5}};
  });
  play();
  tapItem(item(50));
  shoot("shop-parts");
}

}  // namespace
}  // namespace velmora
