/*
 * Runs the whole game and checks its head-up display from the player's side: counters, buttons,
 * menus, visit cards and the tips that fly over them. A test writes a save, starts the game
 * through the fixture, then changes the model or presses the screen and reads back texts, bounds,
 * sounds and bus messages. State must be in the save before the start. Tests that compare several
 * starting states loop over them and quit between rounds, so that each round begins with a fresh
 * game.
 */
#include "house/panel/StuffPanel.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/world/WorldPart.h"
#include "shell/account/AccountPopups.h"
#include "shell/messages/Messages.h"
#include "shell/settings/SettingPopup.h"
#include "social/gifts/GiftEvent.h"
#include "support/GameDriver.h"
#include "ui/effect/FlashMovie.h"
#include "ui/info/DesignArea.h"
#include "ui/info/FriendArea.h"
#include "ui/info/HomeValueArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/InfoPartEvent.h"
#include "ui/info/JobsArea.h"
#include "ui/info/LevelArea.h"
#include "ui/info/MissionArea.h"
#include "ui/info/MoneyArea.h"
#include "ui/info/NewsArea.h"
#include "ui/info/OptionArea.h"
#include "ui/info/SocialLevelArea.h"
#include "ui/popup/MessagePopup.h"
#include "ui/progress/ProgressBar.h"
#include "ui/text/IconLabel.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct InfoPartTest : GameTest {
  // Merges the given fields into the saved user, so whatever a test leaves out keeps the value of
  // the standard save. It also starts the game, so options and flags have to be set before the
  // call.
  void playAs(const Json& user = Json::object()) {
    givenSave([&](Json& save) { save["user"].update(user); });
    play();
  }

  InfoPart& hud() const { return model<InfoPart>(); }
  // Lets the closing block run out after the removal, so that the next tap is not made within it.
  void closePopups() {
    act([] { Game::popupManager().removeAll(); });
    advanceMs(PopupManager::CLOSING_BLOCK_MS);
  }
};

// The star carries no word of its own; the language says on which side of the number its word goes.
TEST_F(InfoPartTest, TheLevelsWordStandsOnTheSideItsLanguagePutsIt) {
  for (const auto& [locale, word, before] : {std::tuple("en_US", "Lv", true), std::tuple("zh_TW", "級", false)}) {
    // The locale is read from the options, so it has to be set before the game starts.
    options.locale = locale;
    playAs({{"level", 12}});
    const Rect number = findText("12", hud().levelArea.get())->globalBounds();
    const Rect shown = findText(word, hud().levelArea.get())->globalBounds();
    // Only the order of the centres is compared, so the test holds for any font or spacing.
    EXPECT_EQ(before, shown.center().x < number.center().x) << locale;
    EXPECT_LT(shown.height, number.height) << locale;
    quit();
  }
}

TEST_F(InfoPartTest, TheCountersFollowThePlayerAlsoWhileTheyAreOffTheDisplay) {
  playAs({{"coin", 1000}, {"cash", 7}, {"level", 5}, {"experience", 0}, {"firstPay", 0}});
  EXPECT_THAT(texts(hud().moneyArea.get()), ElementsAre("7", "1,000"));
  act([&] {
    // Opening the panel takes the areas off the display, and the values change in the same step.
    // The counters must therefore show them on their return without having been visible at the
    // time of the change.
    hud().openStuffPanel();
    player().setCoin(1234567);
    player().setHomeValue(4321);
    player().setExperience(player().maxExperience() / 4);
  });
  EXPECT_EQ(find<LevelArea>(), nullptr);
  act([&] { hud().closeStuffPanel(); });

  EXPECT_EQ(find<StuffPanel>(), nullptr);
  EXPECT_THAT(texts(hud().moneyArea.get()), ElementsAre("7", "1,234,567"));
  EXPECT_THAT(texts(hud().homeValueArea.get()), ElementsAre("4,321"));
  // A quarter of the maximum need not be a whole number, hence the tolerance.
  EXPECT_NEAR(get<ProgressBar>(hud().levelArea.get()).progress(), 0.25, 0.01);
}

TEST_F(InfoPartTest, NothingOverlapsOrLeavesTheScreenWhateverItsShape) {
  for (const auto& [width, height] : {std::pair{1024, 768}, {960, 640}, {1280, 720}, {2520, 1080}}) {
    SCOPED_TRACE(width);
    options.width = width;
    options.height = height;
    playAs();
    const InfoPart& part = hud();
    // Each row lists its areas from left to right, and the check below relies on that order. The
    // two bars stand here separately, so an overlap inside the money area is caught as well.
    const std::vector<const DisplayObject*> rows[] = {
        {part.missionArea.get(), part.levelArea.get(), part.moneyArea->coinBar.get(), part.moneyArea->cashBar.get(),
         part.homeValueArea.get()},
        {part.optionArea.get(), part.designArea->friendsButton.get(), part.designArea->designButton.get()},
        {part.jobsArea.get()}};
    for (const auto& row : rows) {
      // The right edge of the area before. Each area has to start at or beyond it, and the last
      // value is the width that the row needs. Starting from 0 also catches an area that hangs
      // over the left edge.
      double taken = 0;
      for (const DisplayObject* area : row) {
        EXPECT_GE(area->globalBounds().x, taken);
        EXPECT_LE(area->globalBounds().bottom(), height);
        taken = area->globalBounds().right();
      }
      EXPECT_LE(taken, width);
    }
    EXPECT_NEAR(part.cashIconPoint().x, part.moneyArea->cashBar->globalBounds().x, 0.01);
    quit();
  }
}

TEST_F(InfoPartTest, TheFlashingMissionIconStillTakesATap) {
  playAs();
  // The flash must neither swallow the tap nor outlive it.
  act([&] { hud().missionArea->flash(); });
  tapNamed("TaskIcon");
  EXPECT_FALSE(hud().missionArea->isFlashing());
}

TEST_F(InfoPartTest, TheFirstPurchaseBadgeLastsAWeekOrUntilTheStartAfterAPurchase) {
  // Age of the flag in seconds, the saved firstPay, and whether the badge shows. One minute short
  // of a week still shows it, a full week does not, and with firstPay 0 it is missing even at age
  // 0.
  const std::tuple<int, int, bool> cases[] = {
      {Game::WEEK_SECOND - 60, 1, true}, {Game::WEEK_SECOND, 1, false}, {0, 0, false}};
  for (const auto& [age, firstPay, shown] : cases) {
    // The flag holds a moment on the wall clock, so an age is set by moving that moment into the
    // past.
    givenFlag("showDoubleIcon", wallSeconds() - age);
    playAs({{"firstPay", firstPay}});
    EXPECT_EQ(findNamed("double") != nullptr, shown) << age;
    quit();
  }
}

TEST_F(InfoPartTest, BothMoneyBarsAskForTheCurrencyShopOnThePress) {
  playAs();
  // Holds the type names in order of arrival, because one listener is expected to hear both bars.
  std::vector<std::string_view> types;
  model<MessageBus>().addListener(MoneyAreaMessage::COIN_BUTTON_CLICK,
                                  {UNOWNED, [&](const InfoPartEvent& event) { types.push_back(event.type().name()); }});
  for (const auto& bar : {hud().moneyArea->coinBar, hud().moneyArea->cashBar}) {
    press(bar->globalBounds().center());
    // The popup goes while the pointer is still down. The release that follows must not ask again,
    // or the list would hold more than two names.
    closePopups();
    release();
  }
  EXPECT_THAT(types, ElementsAre("clickCoinButton", "clickCashButton"));
  EXPECT_THAT(analytics(), Contains("click type:rechargeSapphire"));
}

TEST_F(InfoPartTest, TheFriendsButtonExplainsItselfBelowLevelThreeAndThenOffersToConnect) {
  playAs({{"level", 2}});
  EXPECT_EQ(find<NewsArea>(), nullptr);
  tap(hud().designArea->friendsButton.get());
  // Below level 3 the button only names the level it needs; from level 3 on the same tap offers
  // the connection.
  EXPECT_NE(findText("level 3", &get<MessagePopup>()), nullptr);
  quit();

  playAs({{"level", 3}});
  EXPECT_NE(find<NewsArea>(), nullptr);
  tap(hud().designArea->friendsButton.get());
  EXPECT_NE(find<ConnectSocialPopup>(), nullptr);
}

TEST_F(InfoPartTest, TheOptionMenuTogglesTheWallsOpensTheSettingsAndSurvivesHastyTaps) {
  playAs();
  // Open, close and open again without waiting for the menu to come to rest. It has to end up
  // open, since the icons tapped next are inside it.
  for (const char* button : {"OptionAreaButton", "OptionAreaCloseButton", "OptionAreaButton"}) tapNamed(button);
  settle();
  const RoomManager& rooms = model<WorldPart>().currentMap().roomManager();
  tapNamed("WallModeIcon1");
  EXPECT_FALSE(rooms.isWallHide());
  tapNamed("WallModeIcon2");
  EXPECT_TRUE(rooms.isWallHide());
  tapNamed("MainIcon");
  EXPECT_NE(find<SettingPopup>(), nullptr);
  // The matcher needs a separate sound for each entry, so naming CHANGE_WALL twice demands that
  // both wall taps were heard.
  EXPECT_THAT(soundsPlayed(), testing::IsSupersetOf({"CHANGE_WALL", "CHANGE_WALL", "SHOW_POPUP"}));

  closePopups();
  tapNamed("OptionAreaCloseButton");
  settle();
  // Once folded up, the menu leaves a single button, so hasty taps have left no spare ones behind.
  EXPECT_EQ(findAll<AssetButton>(hud().optionArea.get()).size(), 1);
}

TEST_F(InfoPartTest, AGuideSinglesOutOneControlAndLockingKeepsTheDimming) {
  playAs();
  // Asks the stage what lies under the middle of the control. A hit on a child of the control
  // counts too, while anything lying on top makes the answer false.
  const auto takesPresses = [&](Sprite* control) {
    return control->contains(stage().targetAt(control->globalBounds().center()));
  };
  DesignArea& design = *hud().designArea;
  hud().focusElement(design.designButton.get());
  // Unlocking the friend list during a focus must not bring the friends button back, as the check
  // on it shows.
  hud().unlockFriendlist();
  EXPECT_TRUE(takesPresses(design.designButton.get()));
  EXPECT_FALSE(takesPresses(design.friendsButton.get()) || takesPresses(hud().missionArea.get()));

  // The lock also covers the focused control, and unlocking gives presses back to all, even to the
  // mission area that the focus had shut out. The alpha of 0.5 stays until setEnableAll(true)
  // resets it.
  hud().lock();
  EXPECT_FALSE(takesPresses(design.designButton.get()));
  hud().unlock();
  EXPECT_TRUE(takesPresses(hud().missionArea.get()));
  EXPECT_EQ(hud().missionArea->alpha(), 0.5);
  hud().setEnableAll(true);
  EXPECT_EQ(hud().missionArea->alpha(), 1);
}

TEST_F(InfoPartTest, TheVisitCardShowsTheNameLiterallyAndTheButtonThatFits) {
  playAs();
  std::string giftFor;
  model<MessageBus>().addListener(CommonMessage::SEND_GIFT,
                                  {UNOWNED, [&](const GiftEvent& gift) { giftFor = gift.uid; }});
  const auto visit = [&](const FriendCard& card, bool isFriend) {
    act([&] { hud().goVisit(card, isFriend); });
    return texts(hud().friendsArea.get());
  };
  // Four texts: name, level, home value and the label of the button. The markup in the name has to
  // come out as typed.
  EXPECT_THAT(visit({.name = "<b>A & B", .level = 7, .homeValue = 12345}, false),
              testing::UnorderedElementsAre("<b>A & B", "7", "12345", "Add friend"));
  // The default friend has three texts, one fewer than the stranger, as no button is offered.
  EXPECT_EQ(visit({.name = "Guide", .isDefault = true}, true).size(), 3);
  visit({.uid = "u2"}, true);
  tapText("Send gift");
  EXPECT_EQ(giftFor, "u2");
}

TEST_F(InfoPartTest, TheSocialBarIsEmptyAtLevelZeroAndListensOnlyDuringAVisit) {
  playAs({{"socialLevel", 0}, {"socialExp", 0}});
  // Taken before the visit, so that the count after the return shows whether the visit left a
  // listener behind.
  const std::size_t listenersAtHome = player().socialExpChanged.numListeners();
  act([&] { hud().goVisit({}, true); });
  const ProgressBar& bar = get<ProgressBar>(hud().socialLevelArea.get());
  EXPECT_EQ(bar.progress(), 0);
  // 13 points lift the player from level 0 to halfway through level 2, so the bar has to follow
  // the level as well as the points.
  act([&] { player().setSocialExp(13); });
  EXPECT_EQ(player().socialLevel(), 2);
  EXPECT_EQ(bar.progress(), 0.5);

  act([&] { hud().goHome(); });
  EXPECT_EQ(player().socialExpChanged.numListeners(), listenersAtHome);
  EXPECT_EQ(findNamed("HomeIcon"), nullptr);
}

TEST_F(InfoPartTest, TheJobsButtonKeepsOneSetOfListenersThroughTheShopAndRingsOnEachReturnHome) {
  givenSave([&](Json& save) {
    // The job began 50 seconds ago. After two more seconds the clock reads 6 to 9 seconds, which
    // makes it a job of about a minute; the range allows for real time spent in the test.
    save["job"] = {{"jobType", 1}, {"startTime", wallSeconds() - 50}, {"status", "doingJob"}};
  });
  play();
  const auto visitShop = [&] {
    act([&] { hud().openStuffPanel(); });
    act([&] { hud().closeStuffPanel(); });
  };
  const auto rings = [&] { return std::ranges::count(soundsPlayed(), "JOB_OVER"); };
  // If a return from the shop added listeners without dropping the old ones, the end of the job
  // would ring several times instead of once.
  for (int round = 0; round < 3; ++round) visitShop();
  skipSeconds(2);
  EXPECT_THAT(texts(hud().jobsArea.get()), ElementsAre(testing::MatchesRegex("00:00:0[6-9]")));
  skipSeconds(10);
  EXPECT_EQ(rings(), 1);
  // The job is over by now, so coming home rings once more.
  visitShop();
  EXPECT_EQ(rings(), 2);
}

TEST_F(InfoPartTest, BubblesFromOnePointStackUntilTheyHaveRisen) {
  playAs();
  const auto startOfNextBubble = [&](Point point) {
    act([&] { model<NoticeTipManager>().bubbleTip(BubbleTipType::COIN, "+5", point); });
    return get<IconLabel>().y();
  };
  const double first = startOfNextBubble({600, 400});
  advanceMs(2000);
  EXPECT_EQ(startOfNextBubble({600, 400}), first - 40);
  // Half a pixel aside is another point, so nothing stacks there.
  EXPECT_EQ(startOfNextBubble({600.5, 400}), first);
  // The first bubble is now 3.5 seconds old and no longer counts, while the second, at 1.5
  // seconds, does. The next one therefore starts 40 higher, not 80.
  advanceMs(1500);
  EXPECT_EQ(startOfNextBubble({600, 400}), first - 40);
  advanceMs(3100);
  EXPECT_EQ(findText("+5"), nullptr);
}

TEST_F(InfoPartTest, AFlyingIconLandsOnItsCounterWhichFlashesOnce) {
  playAs();
  act([&] { model<NoticeTipManager>().flyTip(FlyTipType::CASH, {600, 400}); });
  // Keeps the icon alive after it has left the display, so that its last position can be read.
  const Ref<Icon> icon = share(&get<Icon>());
  // Must be fetched before the landing, which clears the parent. The position of the icon is given
  // in the coordinates of this layer.
  Sprite* layer = icon->parent();
  EXPECT_EQ(soundsPlayed().back(), "ADD_STH");
  advanceMs(520);
  EXPECT_EQ(icon->parent(), nullptr);
  EXPECT_LT((layer->localToGlobal(icon->position()) - hud().moneyArea->cashBar->localToGlobal({})).length(), 0.01);
  EXPECT_NE(find<FlashMovie>(hud().moneyArea.get()), nullptr);
  advanceMs(2000);
  EXPECT_EQ(find<FlashMovie>(), nullptr);
}

}  // namespace
}  // namespace velmora
