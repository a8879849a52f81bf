/*
 * Checks how popups open, stack, queue, time out and close, and what they pay or announce on the
 * way. The fixture starts a game with a known purse; a test then puts a popup on the manager's
 * stack or queue, taps its buttons or lets time pass, and compares the signals heard. The order of
 * signals is part of what is tested, so all watched signals write into one shared list. Several
 * tests repeat a tap or replace a popup early to prove that nothing is paid or reported twice.
 */
#include <algorithm>
#include <iterator>

#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "platform/io/Desktop.h"
#include "shell/messages/Messages.h"
#include "support/GameDriver.h"
#include "ui/asset/Asset.h"
#include "ui/button/ButtonBase.h"
#include "ui/info/InfoPartEvent.h"
#include "ui/popup/CongratulateNoticePopup.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/DailyRewardPopup.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/RewardPopup.h"
#include "ui/popup/UpdatePopups.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

using testing::ElementsAre;

struct PopupTest : GameTest {
  PopupTest() {
    // The sums further down start from these 100 coins and 10 cash, and the daily reward from the
    // 2 login days.
    givenSave([](Json& save) { save["user"].update({{"coin", 100}, {"cash", 10}, {"loginDays", 2}}); });
    play();
  }

  template <class Popup, class... Args>
  Ref<Popup> stack(Args&&... args) {
    auto popup = make<Popup>(std::forward<Args>(args)...);
    act([&] { Game::popupManager().addToStack(popup.get()); });
    // The returned reference keeps the popup alive after it has closed, so its state can still be
    // read.
    return popup;
  }

  void watch(Signal& signal, const std::string& name) {
    // The name is copied into the listener, so a temporary string may be passed. The fixture must
    // outlive the signal's last dispatch.
    signal.add({UNOWNED, [this, name] { heard.push_back(name); }});
  }

  std::vector<std::string> heard;
};

TEST_F(PopupTest, MessageBoxesPopInStackAndClose) {
  const auto lower = stack<MessagePopup>("Lower", MessageOptions{.button = "Yes"});
  const auto upper = stack<MessagePopup>("Upper");
  watch(lower->confirmed, "lower confirmed");
  watch(upper->confirmed, "upper confirmed");
  watch(upper->displayCompleted, "shown");
  watch(upper->closed, "upper closed");
  // The popup starts at 0.7 of its size and has come to rest 250 ms later, in the middle of the
  // device's width.
  EXPECT_EQ(upper->scaleX(), 0.7);
  advanceMs(250);
  EXPECT_EQ(upper->position(), (Point{(Config::DEVICE().width() - 300) / 2.0, 230}));

  tapNamed("CloseButton", upper.get());
  tapText("Yes");
  // The cross closes the upper box without confirming it, and only then can the tap reach the
  // button of the lower one.
  EXPECT_THAT(heard, ElementsAre("shown", "upper closed", "lower confirmed"));
  EXPECT_EQ(find<MessagePopup>(), nullptr);
}

/// Shows what a framed popup keeps to itself.
struct FramedPopup : NormalPopup {
  using NormalPopup::backGround;
  using NormalPopup::buttonsContainer;
  using NormalPopup::contentHeight;
  using NormalPopup::NormalPopup;
};

TEST_F(PopupTest, TheFrameFitsItsPanelAndButtonRowToTheSizeAndTheTitle) {
  struct Case {
    int width;
    int height;
    std::string title;
    std::string_view back;
    Rect front;
    int contentHeight;
    Point buttonRow;
  };
  // The front is inset by 20 at the sides and leaves 80 below; a title moves its top from 20 to
  // 80. For the first case that gives 450 - 80 - 80 = 290, while the content height is 450 - 100 =
  // 350. The row stands 42 above the lower edge, so 450 gives 408. Heights of 270 and 269 lie on
  // the two sides of the change to the smaller back.
  const Case cases[] = {
      {750, 450, "Title", "Popup_back", {20, 80, 710, 290}, 350, {375, 408}},
      {566, 373, "", "Popup_back", {20, 20, 526, 273}, 273, {283, 331}},
      {300, 270, "", "Popup_back", {20, 20, 260, 170}, 170, {150, 228}},
      {300, 269, "", "Popup_min_back", {20, 20, 260, 169}, 169, {150, 227}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.height);
    const auto popup = make<FramedPopup>(given.width, given.height, given.title);
    popup->setButtonMode("Yes");
    // A second call changes nothing: the row still holds only the first button.
    popup->setButtonMode("Again", {}, "No");
    const NineSliceBitmap& front = *popup->backGround->front();
    EXPECT_EQ((Rect{front.x(), front.y(), front.width(), front.height()}), given.front);
    EXPECT_EQ(popup->contentHeight, given.contentHeight);
    EXPECT_EQ(popup->backGround->back()->getSourcePicture(), Asset::getBMD(given.back));
    const Point rowMiddle = popup->buttonsContainer->boundsIn(popup.get()).center();
    EXPECT_NEAR(rowMiddle.x, given.buttonRow.x, 0.5);
    EXPECT_NEAR(rowMiddle.y, given.buttonRow.y, 0.5);
    EXPECT_THAT(texts(popup->buttonsContainer.get()), ElementsAre("Yes"));
  }

  const auto waiting = make<LoadingPopup>("Wait");
  const NineSliceBitmap& front = *get<MiniPopupBG>(waiting.get()).front();
  EXPECT_EQ((Rect{front.x(), front.y(), front.width(), front.height()}), (Rect{15, 15, 470, 89}));
  EXPECT_EQ(find<ButtonBase>(waiting.get()), nullptr);
}

TEST_F(PopupTest, APopupReplacedWhileItPopsInNeverReportsItsDisplay) {
  watch(stack<MessagePopup>("Brief")->displayCompleted, "shown");
  // Comes before the opening motion has finished; settling afterwards gives a leftover motion the
  // chance to report wrongly.
  act([] { Game::popupManager().removeAll(); });
  settle();
  EXPECT_THAT(heard, ElementsAre());
}

TEST_F(PopupTest, AMessageBoxGrowsAroundALongMessage) {
  const auto popup =
      stack<MessagePopup>("This message is far longer than the two lines that the smallest box has room for.");
  // The text has to be measured at rest, as the box is scaled while it pops in.
  settle();
  EXPECT_LT(findText("This message")->globalBounds().bottom(),
            get<MiniPopupBG>(popup.get()).front()->globalBounds().bottom());
}

TEST_F(PopupTest, AMessageWithoutACrossStandsInTheMiddleOfItsPanel) {
  const auto popup = stack<MessagePopup>("Short", MessageOptions{.hasCancel = false});
  settle();
  EXPECT_NEAR(findText("Short")->globalBounds().center().y,
              get<MiniPopupBG>(popup.get()).front()->globalBounds().center().y, 1);
}

TEST_F(PopupTest, ALoadingPopupClosesBeforeItTellsOfItsTimeOut) {
  const auto popup = stack<LoadingPopup>("Wait", 15);
  watch(popup->closed, "closed");
  watch(popup->timeOutSignal, "timed out");
  skipSeconds(14);
  EXPECT_THAT(heard, ElementsAre());
  skipSeconds(5);
  // Whoever hears the time-out finds the popup already closed.
  EXPECT_THAT(heard, ElementsAre("closed", "timed out"));
}

TEST_F(PopupTest, ALoadingPopupAnsweredOrTimedOutInTheQueueNeverOpens) {
  const auto inFront = stack<MessagePopup>("In front");
  const auto answered = make<LoadingPopup>("Answered", 2);
  const auto unanswered = make<LoadingPopup>("Unanswered", 2);
  watch(answered->timeOutSignal, "answered");
  watch(unanswered->timeOutSignal, "unanswered");
  // Both wait behind the box in front, and their two seconds run all the same.
  Game::popupManager().addToQueue(answered.get());
  Game::popupManager().addToQueue(unanswered.get());
  // Closed while still in the queue, so its time-out must stay silent, whereas the other one
  // reports although it was never shown.
  answered->close();
  skipSeconds(3);
  inFront->close();
  EXPECT_THAT(heard, ElementsAre("unanswered"));
  EXPECT_EQ(Game::popupManager().currentPopup(), nullptr);
}

TEST_F(PopupTest, OnlyTheButtonLeadsOnToTheCurrencyShopOrTheStore) {
  model<MessageBus>().addListener(MoneyAreaMessage::CASH_BUTTON_CLICK, {UNOWNED, [&] { heard.emplace_back("shop"); }});
  const auto answer = [&](const Ref<PopupBase>& popup, bool accept, std::string_view label) {
    settle();
    tap(accept ? findText(label, popup.get()) : findNamed("CloseButton", popup.get()));
    EXPECT_TRUE(popup->isClosed());
  };
  // The round with the cross comes first and must leave no trace, so the single shop request and
  // the single link both stem from the round with the buttons.
  for (const bool accept : {false, true}) {
    answer(stack<UpdateGamePopup>(), accept, "Update");
    answer(stack<CostErrorPopup>(), accept, "Get more");
  }
  EXPECT_THAT(heard, ElementsAre("shop"));
  EXPECT_THAT(service<Desktop>().openedLinks(), ElementsAre(Config::HOST().appLink()));
}

TEST_F(PopupTest, ARewardIsCreditedOnceHoweverFastItIsConfirmed) {
  const auto popup = stack<RewardPopup>("Well done", Reward{.coin = 20, .exp = 1, .cash = 5, .gid = "1010"});
  const int experience = player().experience();
  const std::size_t stored = model<ItemsModel>().itemsInStorageList().size();
  settle();
  // Fetched beforehand, because the popup may be gone after the first click.
  const Point button = findText("OK", popup.get())->globalBounds().center();
  // Three clicks and a direct confirmation arrive within one step, leaving no time in between for
  // the popup to disappear.
  act([&] {
    for (int click = 0; click < 3; ++click) {
      stage().pressPointer(button);
      stage().releasePointer(button);
    }
    popup->confirmed.dispatch();
  });

  // Reading after a restart shows that the reward was also saved: 100 + 20 coins, 10 + 5 cash, one
  // point and one item.
  restart();
  EXPECT_THAT((std::array{player().coin(), player().cash(), player().experience()}),
              ElementsAre(120, 15, experience + 1));
  const auto& storage = model<ItemsModel>().itemsInStorageList();
  EXPECT_EQ(storage.size(), stored + 1);
  EXPECT_THAT(storage, testing::Contains(testing::ResultOf([](const auto& item) { return item->gid(); }, "1010")));
}

TEST_F(PopupTest, ARewardThatItsOpenerCreditsOrThatIsReplacedPaysNothing) {
  // With autoApply off, confirming only closes the popup and leaves the payment to its opener.
  stack<RewardPopup>("Mine", Reward{.coin = 20, .autoApply = false});
  settle();
  tapText("OK");
  EXPECT_EQ(find<RewardPopup>(), nullptr);
  stack<RewardPopup>("Replaced", Reward{.coin = 20});
  // The new popup replaces the reward before it is confirmed, so its 20 coins are not paid either.
  act([] { Game::popupManager().popup(make<MessagePopup>("Other").get()); });
  EXPECT_EQ(player().coin(), 100);
}

TEST_F(PopupTest, TheDailyRewardPaysTodaysCardOnceOnThePress) {
  using enum DailyRewardUnit::State;
  player().setVipStatus(VIPStatus::IS_VIP);
  // Days count from 0, so 2 is the third card. The VIP flag has to match the status set above.
  const int coins = Config::DAILY_REWARD().getReward(2, true);
  const auto popup = stack<DailyRewardPopup>();
  settle();
  const auto cards = findAll<DailyRewardUnit>();
  std::vector<DailyRewardUnit::State> states;
  // The cards are found last day first, hence the reversed walk. The third of five is in the
  // middle either way, so cards[2] is today's card.
  std::transform(cards.rbegin(), cards.rend(), std::back_inserter(states),
                 [](const auto* card) { return card->state; });
  EXPECT_THAT(states, ElementsAre(HAS_REWARD, HAS_REWARD, CURRENT_REWARD, FUTURE_REWARD, FUTURE_REWARD));
  EXPECT_NE(findText(std::to_string(coins), cards[2]), nullptr);

  const Point button = popup->getRewardButton()->globalBounds().center();
  // The press alone pays and closes. The release and a further tap on the same spot must add
  // nothing to the one payment.
  press(button);
  EXPECT_TRUE(popup->isClosed());
  release();
  tap(button);
  EXPECT_EQ(player().coin(), 100 + coins);
}

TEST_F(PopupTest, ACongratulationFadesAndClosesByItself) {
  const auto popup = stack<CongratulateNoticePopup>("MissionCompleteNotice");
  watch(popup->closed, "closed");
  watch(popup->completed, "completed");
  // After one second it is still up; within the next two it completes and then closes with no tap.
  advanceMs(1000);
  EXPECT_THAT(heard, ElementsAre());
  advanceMs(2000);
  EXPECT_THAT(heard, ElementsAre("completed", "closed"));
}

}  // namespace
}  // namespace velmora
