/*
 * Plays the guides of the tutorial and the later lessons against awkward turns: too little money,
 * closed panels, failed calls, crashes, resets and early taps. A test first prepares the save and
 * the server's replies, then starts the game, walks to a given text or popup, disturbs the guide
 * there and checks the text shown. Many end with finishGuide, which proves that the guide can
 * still be completed, or with isFree, which proves that it no longer holds the screen. The order
 * matters, since the save and the replies have to be in place before play.
 */
#include <fmt/format.h>

#include "economy/care/CareItemModel.h"
#include "economy/jobs/JobsModel.h"
#include "economy/jobs/JobsPopup.h"
#include "house/panel/StuffPanel.h"
#include "house/panel/StuffPanelItemList.h"
#include "houseview/input/MapController.h"
#include "houseview/panels/StatusPopups.h"
#include "missions/MissionsModel.h"
#include "missions/guides/ArrowMotion.h"
#include "missions/guides/GuidePopups.h"
#include "shell/manager/FlagDataName.h"
#include "social/camera/CameraPopup.h"
#include "social/friendslist/FriendsPanel.h"
#include "support/SocialHands.h"
#include "support/TutorialDriver.h"
#include "ui/button/SelectButton.h"
#include "ui/info/JobsArea.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/DailyRewardPopup.h"
#include "ui/popup/LevelUpPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

// Adds friends to the tutorial's driver. givenConnected gives a player of level 5 who is already
// connected, with a list of one friend and a reply for visiting, so that guides about friends can
// run without further setup.
struct GuidesTest : SocialHands<TutorialTest> {
  void givenConnected(int mid, int step) {
    givenGuide(mid, step, 5, [](Json& save) { save["user"]["connectId"] = "ann"; });
    replyFriends(1);
    reply(CallName::VISIT_FRIEND, visitReply());
  }
  void givenDailyReward() {
    givenFlag(std::string(FlagDataName::SHOW_DAILY_REWARD_POPUP), true);
    reply(CallName::LOGIN, {{"status", 0}});
  }
  void wait() { advanceMs(1000); }
  void pressEscape() {
    key(Key::ESCAPE);
    settle();
  }
};

TEST_F(GuidesTest, ARefusedSofaLetsThePlayerGoAndEarnTheCoins) {
  // Ten coins are too few for the sofa that the guide asks for, so following it ends in the cost
  // error. Closing the shop then has to clear the text and unlock the controls, and opening it
  // again has to bring the same text back, now with 1000 coins at hand.
  givenGuide(WELCOME, 3, 1, [](Json& save) { save["user"]["coin"] = 10; });
  play();
  followUntil([&] { return find<CostErrorPopup>() != nullptr; });
  dismiss();
  EXPECT_EQ(shownText(), "1-6");
  closeShop();
  EXPECT_EQ(shownText(), "");
  EXPECT_TRUE(hud().jobsArea->inputEnabled());
  act([&] { player().setCoin(1000); });
  openShop();
  EXPECT_EQ(shownText(), "1-6");
  finishGuide(WELCOME);
}

TEST_F(GuidesTest, WithoutADeliveryToWaitForTheShopStaysOpen) {
  // The save stands at step 4, yet no item in it is being delivered. The guide must therefore not
  // hold the shop open, and the player can buy a sofa, leave and let the time pass before the
  // guide is finished.
  givenGuide(WELCOME, 4, 1);
  play();
  buy("1010", {14, 20});
  closeShop();
  skipSeconds(61);
  finishGuide(WELCOME);
}

TEST_F(GuidesTest, ASofaSignedForBeforeACrashEndsTheWelcome) {
  // Step 5 is saved as reached but the mission as unfinished, which is how a crash can leave it.
  // One second of play without a tap has to be enough to complete it.
  givenGuide(WELCOME, 5, 1);
  play();
  wait();
  EXPECT_TRUE(missions().isMissionComplete(WELCOME));
  EXPECT_TRUE(isFree());
}

// The signing is written at once, and so must the steps it completes be: a guide that came back at its delivery would
// wait for one that is long over.
TEST_F(GuidesTest, ACrashRightAfterTheSigningKeepsTheWelcomeDone) {
  givenGuide(WELCOME, 4, 1, [](Json& save) {
    addItem(save, 90, "1010", {14, 20})
        .update({{"deliveryStatus", DeliveryStatus::IS_DELIVERING}, {"createTime", START_TIME}});
  });
  play();
  followUntilText("1-7");
  tapNamed("ClockBigIcon");
  tap(findText("Deliver now"));
  ASSERT_EQ(item(90).itemData().deliveryStatus, DeliveryStatus::WAIT_FOR_SIGN);
  tap(item(90));
  ASSERT_EQ(item(90).itemData().deliveryStatus, DeliveryStatus::NORMAL);
  // Nothing runs between the signing and the kill, so the next start sees just what was written at
  // once. Waiting or settling before this line would give a later save the chance to hide a loss.
  kill();
  play();
  wait();
  EXPECT_TRUE(missions().isMissionComplete(WELCOME));
  EXPECT_NE(shownText(), "1-7");
}

TEST_F(GuidesTest, TooFewGemsOnlyMeanWaiting) {
  editInitialUser([](Json& user) { user["user"]["cash"] = 0; });
  play();
  for (const auto& [text, button] : {std::pair{"v2-4", "Finish"}, {"3-3", "Finish now"}}) {
    followUntilText(text);
    // The button is looked for inside the window that the guide talks about. When the topmost
    // popup is the guide's own text, there is no such window and the search is not narrowed.
    useText(button, topPopup() == find<GuidePopupBase>() ? nullptr : topPopup());
    EXPECT_NE(find<CostErrorPopup>(), nullptr) << text;
  }
  finishGuide(BUILD_ROOM);
}

// Both are buttons the player has not met before, on screens with nothing else to read.
TEST_F(GuidesTest, TheTickAndTheQuickDeliveryEachHaveTheirText) {
  play();
  // Buy mode alone is not enough: putDown reads the place to tap from the arrow, so the arrow has
  // to exist first. The same wait comes before the second putDown.
  followUntil([&] { return control().status() == MapController::BUY_MODE && find<Arrow>() != nullptr; });
  settle();
  const auto putDown = [&] {
    tap(find<Arrow>()->pointsAt());
    settle();
  };
  putDown();
  EXPECT_EQ(shownText(), "1-6-3");
  EXPECT_NE(findNamed("Opt_buy"), nullptr);
  // Cancelling takes away the tick that text 1-6-3 explains, so the text must go too. Picking the
  // first card again then starts the placing anew, and the text returns once the sofa is put down.
  tapNamed("Opt_cancel");
  settle();
  EXPECT_EQ(shownText(), "") << "Nothing waits for the tick";

  tap(get<StuffPanelItemList>().cards().front().get());
  settle();
  EXPECT_EQ(shownText(), "");
  followUntil([&] { return find<Arrow>() != nullptr; });
  putDown();
  EXPECT_EQ(shownText(), "1-6-3");
  tapNamed("Opt_buy");
  followUntilText("1-7");

  tapNamed("ClockBigIcon");
  settle();
  EXPECT_EQ(shownText(), "1-7-2");
  EXPECT_NE(findText("Deliver now"), nullptr);
  // A tap at the left edge, halfway down, closes the delivery panel without using it. The guide
  // has to fall back from 1-7-2 to 1-7, or the player would be told about a button that is gone.
  tap(Point{5, options.height / 2.0});
  settle();
  EXPECT_EQ(shownText(), "1-7") << "The panel was closed unused";
  finishGuide(WELCOME);
}

TEST_F(GuidesTest, ARefusedRoomFreesTheGameAndStaysOnOffer) {
  // The sum matches the 5000 coins given further down: before that the building is refused, and
  // with exactly that amount it succeeds, which also covers the boundary of having just enough.
  editConfig([](Json& data) { data["configMap"]["openRooms"][1][3] = 5000; });
  givenGuide(BUILD_ROOM, 1, 2);
  play();
  followUntil([&] { return find<CostErrorPopup>() != nullptr; });
  dismiss();
  openShop();
  closeShop();
  act([&] { player().setCoin(5000); });
  useNamed("build r1");
  use(&get<BuildRoomPopup>().button());
  EXPECT_EQ(shownText(), "3-3");
  finishGuide(BUILD_ROOM);
}

TEST_F(GuidesTest, AResumedGuideDoesNotCostTheDailyReward) {
  const std::pair<int, int> cases[] = {{BUILD_ROOM, 1}, {COLLECTION, 3}, {HELP_FRIEND, 1}};
  for (const auto& [mid, step] : cases) {
    // A profile folder of its own for each case, named after the mission, keeps the save of one
    // guide from leaking into the next. The quit at the end of the loop ends the game before the
    // profile changes.
    options.profile.name = fmt::format("guide{}", mid);
    std::filesystem::create_directories(options.profile.folder());
    givenConnected(mid, step);
    givenSave([](Json& save) { save["job"] = {{"jobType", 1}, {"startTime", 1}, {"status", "doingJob"}}; });
    givenDailyReward();
    play();
    advanceMs(3000);
    // The coins are read before the tap, so that the comparison measures the reward alone and not
    // what the start of the game may have added.
    const int coins = player().coin();
    tap(get<DailyRewardPopup>().getRewardButton());
    EXPECT_GT(player().coin(), coins) << mid;
    finishGuide(mid);
    quit();
  }
}

TEST_F(GuidesTest, ACareLessonWaitsForTheShopAndForOtherGuides) {
  givenConnected(FRIEND_PANEL, 0);
  givenGuide(CLEAN, 0, 5, [](Json& save) { save["items"]["16"]["careStatus"] = 1; });
  play();
  finishGuide(FRIEND_PANEL);
  finishGuide(CLEAN);
  const auto first = std::ranges::find(textsRead, "4-1-1");
  // A distance of 2 means that exactly one text was read between these two, so no text of the
  // other guide cut into the lesson. With 4-1-1 at position 5, for example, 4-1-3 has to be at 7.
  EXPECT_EQ(std::ranges::find(textsRead, "4-1-3") - first, 2) << testing::PrintToString(textsRead);

  givenGuide(CLEAN, 0, 5, [](Json& save) { save["careItem"]["clean"] = "1"; });
  play();
  openShop();
  // The care item becomes available while the shop is still open. The lesson has to hold back its
  // first text until the shop closes, which the two checks around closeShop tell apart.
  skipSeconds(200);
  ASSERT_NE(model<CareItemModel>().getCareItem(ItemCareType::CLEAN), nullptr);
  EXPECT_EQ(shownText(), "");
  closeShop();
  EXPECT_EQ(shownText(), "4-1-1");
}

// Next can be tapped while the text still pops in, before it says that it has finished opening.
TEST_F(GuidesTest, ATextClosedWhileItPopsInStillMovesTheGuideOn) {
  const std::tuple<int, int, const char*, const char*> cases[] = {{BUILD_ROOM, 2, "3-1", "3-2"},
                                                                  {CLEAN, 5, "4-1-1", "4-1-2"}};
  for (const auto& [mid, level, first, next] : cases) {
    options.profile.name = first;
    std::filesystem::create_directories(options.profile.folder());
    givenGuide(mid, 0, level, [](Json& save) { save["items"]["16"]["careStatus"] = 1; });
    launch();
    // Time stops as soon as the popup exists, while its scale is still below 1. Settling here
    // would let it finish opening and the early tap would no longer be tested.
    ASSERT_TRUE(advanceUntil([&] { return find<GuidePopupBase>() != nullptr; }));
    ASSERT_EQ(shownText(), first);
    const Weak<GuidePopupBase> text(&get<GuidePopupBase>());
    ASSERT_LT(text->scaleX(), 1) << "It pops in still";
    tap(get<LabelButton>(text.get()));
    // The tap may destroy the popup at once or only mark it as closed. The weak reference allows
    // for both, where a plain reference could dangle.
    ASSERT_TRUE(!text || text->isClosed());
    followUntilText(next);
    quit();
  }
}

TEST_F(GuidesTest, TheCareIconStandsASpaceAfterTheLastLineAndHangsBelowIt) {
  for (const char* locale : {"en_US", "zh_TW"}) {
    options.locale = locale;
    givenGuide(CLEAN, 0, 5, [](Json& save) { save["items"]["16"]["careStatus"] = 1; });
    play();
    followUntilText("4-1-2");
    auto& box = get<TextGuidePopup>();
    const auto& field = get<GameTextField>(&box);
    const Rect line = field.lineMetrics(field.numLines() - 1).box;
    const DisplayObject& icon = *box.children().back();
    // The line's box is measured within the text field, so the field's own x is added to compare
    // it with the icon. With the field at 30 and the line ending at 200, the icon has to start
    // between 234 and 240.
    const double gap = icon.x() - (field.x() + line.right());
    EXPECT_GE(gap, 4) << locale;
    EXPECT_LE(gap, 10) << locale;
    EXPECT_LE(icon.x() + icon.width(), TextGuidePopup::WIDTH - TextGuidePopup::PADDING / 2.0) << locale;
    EXPECT_EQ(icon.y(), field.y() + field.height() - line.height);
    // The icon starts level with the top of a last line that ends at the field's bottom, and is 20
    // taller than that line, so it reaches 20 below the field.
    EXPECT_EQ(icon.height(), line.height + 20);
    quit();
  }
}

struct JobGuideOnScreen : GuidesTest, testing::WithParamInterface<std::pair<int, int>> {};
INSTANTIATE_TEST_SUITE_P(, JobGuideOnScreen, testing::Values(std::pair(1280, 720), std::pair(800, 480)));

// Runs at a large and a small screen, since the text has less room beside the job window on the
// small one. The last check keeps it from avoiding the cross by sliding off the left edge.
TEST_P(JobGuideOnScreen, TheTextLeavesTheJobWindowsCrossInSight) {
  std::tie(options.width, options.height) = GetParam();
  play();
  followUntilText("v2-3");
  settle();
  const Rect cross = findNamed("CloseButton", &get<JobsPopup>())->globalBounds();
  const Rect text = get<TextGuidePopup>().globalBounds();
  EXPECT_FALSE(text.intersects(cross)) << text.x << "," << text.y << " " << text.right() << " vs " << cross.x;
  EXPECT_GE(text.x, 0);
}

TEST_F(GuidesTest, AMarkerInFrontOfAnUnbuiltBedCanBeTapped) {
  givenGuide(FIX, 0, 5, [](Json& save) {
    addItem(save, 50, "1530", {14, 1})["deliveryStatus"] = 3;
    addItem(save, 51, "1140", {24, 11})["careStatus"] = 1;
  });
  play();
  followUntilText("5-1-2");
  // Makes sure that the bed really lies under the centre of the marker; without the overlap the
  // guide would finish even if the bed took such taps.
  ASSERT_TRUE(item(50).hitTest(item(51).tip()->globalBounds().center()));
  finishGuide(FIX);
}

// The lesson asks for a tap on the marker; a thing still on its way, or waiting to be signed for, behind it does not
// take that tap.
TEST_F(GuidesTest, AMarkerInFrontOfAThingOnItsWayCanBeTappedInTheLesson) {
  // With 600 seconds to go from START_TIME, the thing is still on its way when the marker is
  // tapped, so its status cannot change by itself and spoil the comparison with the save.
  editConfig([](Json& data) { data["items"]["1530"]["deliverTime"] = 600; });
  for (const DeliveryStatus status : {DeliveryStatus::IS_DELIVERING, DeliveryStatus::WAIT_FOR_SIGN}) {
    givenGuide(FIX, 0, 5, [&](Json& save) {
      addItem(save, 50, "1530", {14, 1}).update({{"deliveryStatus", status}, {"createTime", START_TIME}});
      addItem(save, 51, "1140", {24, 11})["careStatus"] = 1;
    });
    play();
    followUntilText("5-1-2");
    const Point mark = item(51).tip()->globalBounds().center();
    ASSERT_TRUE(item(50).hitTest(mark));
    tap(mark);
    EXPECT_TRUE(advanceUntil([&] { return item(51).tip() == nullptr; }, 5000)) << static_cast<int>(status);
    EXPECT_EQ(find<DeliverStatusPopup>(), nullptr);
    EXPECT_EQ(savedItem(50)["deliveryStatus"], status) << "the thing behind is left as it was";
    finishGuide(FIX);
    quit();
  }
}

TEST_F(GuidesTest, TheDefaultFriendIsOnlyForcedWhileTheCardIsThere) {
  givenConnected(FIRST_VISIT, 0);
  // The reply is held so that the panel opens and closes before any friend's card exists. When the
  // list arrives afterwards, the guide must not lock a screen whose panel is already shut.
  http.hold(std::string(CallName::GET_FRIENDS_LIST));
  play();
  openFriends();
  closeFriends();
  act([&] { http.release(std::string(CallName::GET_FRIENDS_LIST)); });
  wait();
  EXPECT_TRUE(isFree());

  openFriends();
  wait();
  useNamed("MyFriendsIcon");
  wait();
  use(cardOf("f1")->content.get());
  // Pressing the card of f1 must not start a visit while the guide asks for the default friend, so
  // the player is still at home and the prompt stays.
  EXPECT_TRUE(Game::isAtHome());
  EXPECT_EQ(shownText(), "8-1");
  followUntilText("8-2");
}

TEST_F(GuidesTest, EscapeClosesWhatIsOnTopAsItsCloseButtonWouldButNeverAGuide) {
  givenSave([](Json& save) { save["user"].update({{"level", 5}, {"connectId", "ann"}}); });
  replyFriends(1);
  play();
  openShop();
  const auto question = make<MessagePopup>("Sure?");
  // The question goes on the stack above the open shop, which gives Escape two things it could
  // close. The first press has to take the question and leave the shop for the second.
  act([&] { Game::popupManager().addToStack(question.get()); });
  settle();
  key(Key::ESCAPE);
  EXPECT_TRUE(question->isClosed());
  EXPECT_NE(find<StuffPanel>(), nullptr) << "One press closes one thing";
  settle();
  pressEscape();
  EXPECT_EQ(find<StuffPanel>(), nullptr);

  openFriends();
  pressEscape();
  EXPECT_EQ(find<FriendsPanel>(), nullptr);
  useNamed("OptionAreaButton");
  pressEscape();
  EXPECT_EQ(findNamed("OptionAreaCloseButton"), nullptr);
  key(Key::ESCAPE);
  EXPECT_TRUE(isFree()) << "With nothing open it does nothing";

  // The viewfinder's close button is the big one.
  useNamed("OptionAreaButton");
  useNamed("CameraIcon");
  settle();
  ASSERT_NE(find<CameraPopup>(), nullptr);
  pressEscape();
  EXPECT_EQ(find<CameraPopup>(), nullptr);
  quit();

  givenGuide(WELCOME, 0, 1);
  play();
  for (const std::string text : {"1-1", "1-4"}) {
    followUntilText(text);
    pressEscape();
    EXPECT_EQ(shownText(), text);
  }
  // The shop is still open beneath the guide's text, so Escape was not passed on to the panel
  // behind it either.
  EXPECT_NE(find<StuffPanel>(), nullptr);
  finishGuide(WELCOME);
}

// The lesson in building a room waits behind the announcement of the level that brings it, and shows nothing yet.
TEST_F(GuidesTest, EscapeClosesAPopupThatAQueuedGuideWaitsBehind) {
  givenSave([](Json& save) {
    for (Json& state : save["missions"]) {
      if (state["mid"] == BUILD_ROOM) state = {{"mid", BUILD_ROOM}, {"status", 0}};
    }
  });
  play();
  // Filling the experience up brings the level announcement. The guide is then active but has no
  // text yet, and in that state Escape must still close the popup in front.
  act([&] { player().setExperience(player().maxExperience()); });
  settle();
  ASSERT_NE(find<LevelUpPopup>(), nullptr);
  ASSERT_TRUE(missions().isMissionActive(BUILD_ROOM));
  ASSERT_EQ(shownText(), "");
  pressEscape();
  EXPECT_EQ(find<LevelUpPopup>(), nullptr);
  followUntilText("3-1");
  pressEscape();
  EXPECT_EQ(shownText(), "3-1") << "Once its text shows, the guide holds the screen";
  finishGuide(BUILD_ROOM);
}

TEST_F(GuidesTest, APressBeforeTheArrowLeavesNothingBehind) {
  givenConnected(FIRST_VISIT, 0);
  http.fail(std::string(CallName::VISIT_FRIEND));
  play();
  tapNamed("FriendsIcon");
  // Long enough for the guide to have locked the screen, as the next line asserts, but the tap
  // still comes ahead of the arrow. The visit it starts fails, and no lock or text may remain.
  advanceMs(320);
  ASSERT_FALSE(isFree());
  tap(panel().defaultFriend()->content.get());
  wait();
  confirm();
  EXPECT_TRUE(isFree());
  EXPECT_EQ(shownText(), "");
}

// The tab, and then the text that it brings, are taken before the arrows that would point at them.
TEST_F(GuidesTest, APressOnATabBeforeItsArrowLeavesOnlyTheArrowsOfWhatFollows) {
  const std::tuple<int, const char*, const char*, std::size_t> cases[] = {{0, "10-1", "10-3", 0},
                                                                          {1, "10-2", "10-5", 1}};
  for (const auto& [step, prompt, shown, arrows] : cases) {
    givenConnected(FRIEND_PANEL, step);
    play();
    ASSERT_TRUE(advanceUntil([&, &prompt = prompt] { return shownText() == prompt; })) << prompt;
    tap(step == 0 ? panel().suggestButton() : panel().findFriendButton());
    // In the second case the tab brings a text, and its Next is tapped after just 50 ms. The guide
    // then has to stand at 10-5 with a single arrow, with none left over from the steps that were
    // overtaken.
    if (step == 1) {
      advanceMs(50);
      tap(get<LabelButton>(find<GuidePopupBase>()));
    }
    wait();
    EXPECT_EQ(shownText(), shown);
    EXPECT_EQ(findAll<Arrow>().size(), arrows) << prompt;
  }
}

TEST_F(GuidesTest, WithoutAServerTheFriendGuidesLockNothing) {
  givenConnected(HELP_FRIEND, 1);
  givenSave([](Json& save) { save["items"]["16"]["careStatus"] = 1; });
  http.fail(std::string(CallName::VISIT_FRIEND));
  play();
  wait();
  confirm();
  // The care succeeds at home, but the lesson asks for help at a friend's, whose visit has failed.
  // The screen has to be free all the same, or the player could do nothing.
  tap(item(ARMCHAIR).tip()->childAt(0));
  wait();
  EXPECT_FALSE(item(ARMCHAIR).itemData().needsCare());
  EXPECT_TRUE(isFree()) << "Care at home is no help for a friend";

  givenGuide(FRIEND_PANEL, 0, 5);
  http.fail(std::string(CallName::GET_FRIENDS_LIST));
  play();
  finishGuide(FRIEND_PANEL);
}

TEST_F(GuidesTest, ThePartsGuideHasNoArrowWhenItsCardIsGone) {
  // Removes one entry from the saved missions by its position, so the task list lacks the card
  // that the arrow would point at. The text still has to appear, and the guide has to finish
  // without the arrow.
  givenGuide(COMBINATION, 0, 4, [](Json& save) { save["missions"].erase(13); });
  play();
  useNamed("TaskIcon");
  useNamed("ShopCartIcon");
  wait();
  EXPECT_EQ(shownText(), "11-1");
  EXPECT_EQ(find<Arrow>(), nullptr);
  finishGuide(COMBINATION);
}

TEST_F(GuidesTest, ATextGivesWayToOtherPopupsAndReturns) {
  givenGuide(WELCOME, 3, 1);
  play();
  wait();
  // The second interrupts the first, and must not end up waiting behind the text.
  for (const char* text : {"First", "Second"}) {
    act([&] { Game::popupManager().popup(make<MessagePopup>(text).get()); });
    wait();
    EXPECT_NE(findText(text), nullptr);
    EXPECT_EQ(shownText(), "");
  }
  // A single confirmation brings the guide's text back, so the first message was replaced by the
  // second and is not still queued.
  confirm();
  EXPECT_EQ(shownText(), "1-6");
}

// The reward of a connection that is made during a lesson waits for the Next of its text, and the friends panel that
// its OK opens does not stay over the mark that the lesson asks for: the driver checks that no panel covers its taps.
struct ConnectionDuringALesson : GuidesTest, testing::WithParamInterface<std::pair<int, int>> {};
INSTANTIATE_TEST_SUITE_P(, ConnectionDuringALesson, testing::Values(std::pair(1280, 720), std::pair(800, 480)));

TEST_P(ConnectionDuringALesson, WaitsForTheTextAndLeavesTheMarkInSight) {
  std::tie(options.width, options.height) = GetParam();
  givenGuide(CLEAN, 0, 5, [](Json& save) { save["items"]["16"]["careStatus"] = 1; });
  replyFriends(1);
  reply(CallName::CONNECT_PLATFORM, nullptr);
  play();
  followUntilText("4-1-1");
  settle();
  send(CommonMessage::CONNECT_PLATFORM);
  settle();
  auto& next = get<LabelButton>(&get<GuidePopupBase>());
  // The hit target at the centre of Next must belong to the button itself; a reward popup lying
  // over it would take the tap.
  EXPECT_TRUE(next.contains(stage().targetAt(next.globalBounds().center()))) << "Next can be tapped";
  EXPECT_EQ(find<RewardPopup>(), nullptr);
  tap(next);
  settle();
  tapText("OK", &get<RewardPopup>());
  settle();
  EXPECT_TRUE(player().hasConnected());
  finishGuide(CLEAN);
  // The first text is missing here because the test tapped its Next directly, and textsRead holds
  // what the driver itself read.
  EXPECT_THAT(textsRead, testing::ElementsAre("4-1-2", "4-1-3"));
}

TEST_F(GuidesTest, ALongJobFromBeforeAResetIsNotWaitedFor) {
  givenSave([](Json& save) { save["job"] = {{"jobType", 8}, {"startTime", START_TIME}, {"status", "doingJob"}}; });
  play();
  send(CommonMessage::RESET_GAME);
  finishGuide(COLLECTION);
  // A job is still running when the last guide ends, so the tutorial got through without waiting
  // for it to finish.
  EXPECT_EQ(model<JobsModel>().status(), JobStatus::DOING_JOB);
}

TEST_F(GuidesTest, AFriendsListThatFailsToReloadDoesNotLockThePanel) {
  givenConnected(FIRST_VISIT, 0);
  play();
  openFriends();
  wait();
  ASSERT_EQ(shownText(), "8-1");
  // The list loads once and fails on the reload, with the guide already at 8-1. After the error is
  // confirmed the guide must let go, or the panel could not be closed.
  http.fail(std::string(CallName::GET_FRIENDS_LIST));
  act([&] { friends().refreshFriendsList(); });
  wait();
  confirm();
  EXPECT_TRUE(isFree());
  closeFriends();
  EXPECT_FALSE(panel().isOpened());
}

struct ResetDuringGuide : GuidesTest, testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, ResetDuringGuide,
                         testing::Values("1-4", "1-6-2", "1-8", "v2-3", "v2-4", "3-2", "3-3", "4-1-2", "8-1", "9-1",
                                         "9-3", "10-1", "10-5"));

// Each parameter is the text at which the reset strikes, so that windows, locks and modes of very
// different steps are open at that moment.
TEST_P(ResetDuringGuide, StartsTheTutorialAfresh) {
  useStandInServer();
  play();
  followUntilText(GetParam());
  send(CommonMessage::RESET_GAME);
  wait();
  // Drops the texts read on the way to the reset; otherwise the front of the list would come from
  // the first run and prove nothing about the second.
  textsRead.clear();
  finishGuide(COLLECTION);
  EXPECT_EQ(textsRead.front(), "1-1");
  EXPECT_FALSE(model<JobsModel>().isGuideMode);
  openShop();
  closeShop();
  EXPECT_EQ(find<StuffPanel>(), nullptr);
}

}  // namespace
}  // namespace velmora
