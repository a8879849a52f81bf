/*
 * Drives the friends panel through taps and typed text against scripted server replies, and checks
 * the cards, the paging, the layout and the calls that reach the server. Replies, failures and
 * options are set first, then the game is started and the panel opened, since what is asked at the
 * start is answered from what was set by then. Later replies replace earlier ones within a test,
 * which is how a refusal is followed by a success.
 */
#include "config/Config.h"
#include "house/panel/StuffPanel.h"
#include "platform/extensions/Facebook.h"
#include "social/LoadingClip.h"
#include "social/friendslist/Avatar.h"
#include "social/friendslist/FBPlatformPanel.h"
#include "social/gifts/OptionGiftPopup.h"
#include "support/SocialHands.h"
#include "ui/button/SelectButton.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string LIST(CallName::GET_FRIENDS_LIST);

struct FriendsPanelTest : SocialTest {
  // These replies are in place before a test calls play, so the login already gives the player the
  // ID "mine" and one friend, f1. A test that needs other friends sets its own list afterwards.
  FriendsPanelTest() {
    givenSociablePlayer();
    reply(CallName::LOGIN, {{"ucode", "mine"}});
    replyFriends(1);
  }

  void openFindPage() {
    play();
    openFriends();
    useNamed("FindFriendIcon");
  }
  /// Closes the notice and answers its text.
  std::string request(const std::string& ucode) {
    // The caret is sent to the end first, since Backspace removes what stands before it and the
    // loop ends only when the field is empty.
    const EnterTextField* field = panel().findFriendPanel()->enterIDField.get();
    tap(field);
    key(Key::END);
    while (!field->text().empty()) key(Key::BACKSPACE);
    type(ucode);
    useText("Send request");
    auto notice = texts(topPopup()).front();
    agree();
    return notice;
  }
};

// The four records cover a key the game does not know, line breaks in a name, the built-in friend,
// and a name full of markup with a hugely negative level.
TEST_F(FriendsPanelTest, CardsAreSortedMarkedAndHarmless) {
  const std::string hostile = "<a href='x'><font size='99'>&";
  reply(LIST,
        {{"friends",
          {friendRecord("poor", {{"homeValue", 999}, {"lastVisit", START_TIME}, {"surprise", 1}}),
           friendRecord("rich", {{"homeValue", 1500}, {"isvip", true}, {"connectData", {{"name", "a\nb\rc\u2028d"}}}}),
           friendRecord(DEFAULT_FRIEND),
           friendRecord("rogue", {{"homeValue", 5},
                                  {"socialLevel", -2e9},
                                  {"connectData", {{"name", hostile}, {"avatar", "server/avatars/vivi.png"}}}})}}});
  reply(CallName::VISIT_FRIEND, visitReply());
  play();
  openFriends();
  std::vector<std::string> order;
  // Each card is put in front of the ones before, so the list is the reverse of what findAll
  // answers. The default friend comes first, then the others by falling home value: 1500, 999, 5.
  for (const FriendUnit* card : findAll<FriendUnit>()) order.insert(order.begin(), card->friendData().uid());
  EXPECT_THAT(order, ElementsAre(DEFAULT_FRIEND, "rich", "poor", "rogue"));
  EXPECT_THAT(findAll<BlankFriendUnit>(), SizeIs(2));
  EXPECT_THAT(analytics(), Contains("error Merge Error surprise merge error"));

  // Gives one character for each mark, its first letter if the card shows it and a dash if not.
  // "NSVR" is a card with all four, "---R" one that can only be removed.
  const auto marks = [this](const std::string& uid) {
    std::string shown;
    for (const char* mark : {"NewIcon", "SmallCoinBag", "VIPHeadIcon", "RemoveFriendIcon"})
      shown += findNamed(mark, cardOf(uid)) != nullptr ? *mark : '-';
    return shown;
  };
  EXPECT_EQ(marks(DEFAULT_FRIEND) + " " + marks("rich") + " " + marks("poor"), "-S-- NSVR ---R");
  // 1500 is rounded to 2K, while 999 is still written in full. The line breaks in the name of
  // "rich" each become a space, so that it stays on one line.
  EXPECT_THAT(texts(cardOf("rich")), Contains("2K"));
  EXPECT_THAT(texts(cardOf("rich")), Contains("a b c d"));
  EXPECT_THAT(texts(cardOf("poor")), Contains("999"));
  EXPECT_THAT(texts(cardOf("rogue")), Contains(hostile));
  EXPECT_EQ(find<Bitmap>(find<Avatar>(cardOf("rogue"))), nullptr);

  // The visit is made to the card with the markup in its name, because that name is then shown in
  // two more places, which must print it as plain text too.
  use(cardOf("rogue")->content.get());
  EXPECT_EQ(marks("rogue"), "---R");
  closeFriends();
  EXPECT_THAT(texts(), Contains(hostile)) << "on the visited player's card";
  act([] { Game::popupManager().popup(make<OptionGiftPopup>("9001").get()); });
  settle();
  EXPECT_THAT(texts(topPopup()), Contains(hostile)) << "among the friends to ask for a part";
}

TEST_F(FriendsPanelTest, TheStripPagesAndDragsWithoutVisiting) {
  replyFriends(14);
  play();
  openFriends();
  const DisplayObject* row = cardOf("f1")->parent();
  const double start = row->x();
  EXPECT_FALSE(dynamic_cast<AssetButton*>(findNamed("ArrowLeft"))->enable());
  const Point grip = cardOf("f4")->content->globalBounds().center();
  // The finger moves 100 to the left, but the row must end more than 150 from its start, so the
  // rest is the glide. The drag begins on a card and must still not count as a tap on it.
  drag(grip, grip - Point{100, 0}, 4);
  advanceMs(1000);
  EXPECT_LT(row->x(), start - 150) << "a flick glides on";
  EXPECT_THAT(calls(CallName::VISIT_FRIEND), IsEmpty());

  // Going left returns to the start whatever the glide left over, so that going right gives
  // exactly one page.
  useNamed("ArrowLeft");
  useNamed("ArrowRight");
  EXPECT_EQ(row->x(), start - FriendsList::PAGE_DISTANCE);
  closeFriends();
  openFriends();
  useNamed("MyFriendsIcon");
  // The row found at the beginning is read again after the panel was closed and reopened, so the
  // strip must be kept, along with its position.
  EXPECT_EQ(row->x(), start - FriendsList::PAGE_DISTANCE);
  useNamed("ArrowRight");
  EXPECT_FALSE(dynamic_cast<AssetButton*>(findNamed("ArrowRight"))->enable());
  EXPECT_THAT(calls(LIST), SizeIs(1));
}

struct OfflineFriendsPanelTest : SocialTest {};

// No reply is set for the login, so the player has no ID to show yet.
TEST_F(OfflineFriendsPanelTest, WithoutAServerTheIDLineSaysWhenTheIDComes) {
  givenSociablePlayer();
  play();
  openFriends();
  EXPECT_NE(findText("My ID shows once you are online"), nullptr) << testing::PrintToString(texts(&panel()));
}

struct DesktopFriendsPanelTest : SocialTest {};

TEST_F(DesktopFriendsPanelTest, TheNetworkPageSaysThatItsFriendsCannotBeShownAndShareThatStoriesCannotBeShared) {
  options.extensions = false;
  givenSociablePlayer();
  replyFriends(1);
  play();
  openFriends();
  useNamed("ConnectFBIcon");
  EXPECT_NE(findText("Friends on social networks cannot be shown on this device."), nullptr)
      << "where the friends would be";
  useText("Invite");
  useText("Share");
  EXPECT_THAT(texts(topPopup()), ElementsAre("Stories cannot be shared on this device.", "OK"));
  EXPECT_FALSE(std::filesystem::exists(options.profile.folder() / Facebook::FEED_FILE));
  agree();
  EXPECT_EQ(topPopup(), nullptr);
}

struct SuggestionsOnScreen : FriendsPanelTest, testing::WithParamInterface<std::pair<int, int>> {};
INSTANTIATE_TEST_SUITE_P(, SuggestionsOnScreen, testing::Values(std::pair(1280, 720), std::pair(800, 480)));

TEST_P(SuggestionsOnScreen, TheTitleStandsClearOfTheTabsAndEveryInviteButtonOnThePanelBelowItsCard) {
  // The size has to be set before play, which starts the game with these options.
  std::tie(options.width, options.height) = GetParam();
  Json suggestions = Json::array();
  for (const char* uid : {"s1", "s2", "s3", "s4", "s5", "s6"}) suggestions.push_back(friendRecord(uid));
  reply(CallName::GET_SUGGEST_FRIENDS, {{"suggest", suggestions}});
  play();
  openFriends();
  useNamed("RecommendIcon");
  settle();

  const DisplayObject* titleField = findText("Meet the neighbours");
  const Rect title = titleField->globalBounds();
  const Rect tab = panel().suggestButton()->globalBounds();
  EXPECT_LE(title.bottom(), tab.bottom()) << "It stands in the tab strip, above the cards";
  EXPECT_GT(title.bottom(), tab.y);
  EXPECT_GT(title.x, panel().platformButton()->globalBounds().right());
  for (const GameTextField* id : findAll<GameTextField>(&panel())) {
    // The ID is written at the right end of its field, so the text begins at the right edge less
    // the width of the text. The title has to end before that point, not before the field.
    if (id->text().starts_with("My ID")) {
      EXPECT_LT(titleField->boundsIn(&panel()).right(), id->boundsIn(&panel()).right() - id->textWidth());
    }
  }

  const Rect shownPanel = panel().globalBounds();
  for (const char* uid : {"s1", "s2", "s3", "s4", "s5"}) {
    FriendUnit* card = cardOf(uid);
    const Rect invite = find<LabelButton>(card)->globalBounds();
    EXPECT_GT(invite.y, card->content->globalBounds().bottom()) << uid;
    // The button must lie within the panel and within the screen, so the smaller of the two
    // bottoms counts.
    EXPECT_LE(invite.bottom(), std::min(shownPanel.bottom(), 1.0 * options.height)) << uid;
  }
}

TEST_F(FriendsPanelTest, ItMakesWayForTheHouseAndTheShopAndObeysTheGuidesLock) {
  play();
  openFriends();
  tap(Point{640, 200});
  settle();
  // A tap on the house lowers the panel until only PANEL_TOP of it stands above 640, and using the
  // ID line raises it to its full height.
  EXPECT_EQ(panel().y(), 640 - FriendsPanel::PANEL_TOP);
  useText("My ID: mine");
  EXPECT_EQ(panel().y(), 640 - FriendsPanel::PANEL_HEIGHT);

  act([this] { hud().openStuffPanel(); });
  settle();
  closeShop();
  openFriends();
  ASSERT_NE(find<FriendsPanel>(), nullptr);

  act([this] { panel().lockToDefaultFriend(); });
  // Under the lock these four controls must do nothing. The friend's card would otherwise add a
  // visit to the calls, where just the one to the default friend is expected.
  for (const DisplayObject* control : std::initializer_list<DisplayObject*>{
           cardOf("f1")->content.get(), find<BlankFriendUnit>(), findNamed("RecommendIcon"), panel().closeButton()})
    use(control);
  use(panel().defaultFriend()->content.get());
  EXPECT_THAT(calls(CallName::VISIT_FRIEND), ElementsAre(Json{{"fuid", DEFAULT_FRIEND}, {"first", 1}}));
}

TEST_F(FriendsPanelTest, APageThatGotNoAnswerAsksAgainWhenShownAgain) {
  http.fail(LIST);
  beforeLaunch = [] { service<Facebook>().graphStalls = true; };
  play();
  openFriends();
  agree();
  EXPECT_NE(find<LoadingClip>(), nullptr);
  replyFriends(1);
  useNamed("MyFriendsIcon");
  // The list failed at first. Choosing the page again asks once more and shows f1 beside the
  // default friend.
  EXPECT_THAT(findAll<FriendUnit>(), SizeIs(2));

  // Text in place of a list is no answer, so the second opening asks again. An empty list is an
  // answer, so the third opening asks nothing, which makes two calls for three openings.
  for (const Json& data : {Json{{"suggest", "garbage"}}, Json{{"suggest", Json::array()}}, Json()}) {
    reply(CallName::GET_SUGGEST_FRIENDS, data);
    useNamed("RecommendIcon");
  }
  EXPECT_THAT(calls(CallName::GET_SUGGEST_FRIENDS), SizeIs(2));
  EXPECT_EQ(find<LoadingClip>(), nullptr);

  useNamed("ConnectFBIcon");
  EXPECT_NE(find<LoadingPopup>(), nullptr);
  skipSeconds(15);
  service<Facebook>().graphStalls = false;
  useNamed("ConnectFBIcon");
  EXPECT_NE(findText("nobody new"), nullptr);
}

TEST_F(FriendsPanelTest, AFriendRequestSaysWhyItFailed) {
  using testing::HasSubstr;
  openFindPage();
  // The ID is trimmed before it is compared, so spaces alone count as empty, and the player's own
  // ID or a friend's is recognised with spaces around it. These cases are settled without the
  // server, as the check on the calls below shows.
  for (const auto& [typed, text] : {std::pair{"", "Nobody has that ID"},
                                    {"   ", "Nobody has that ID"},
                                    {"mine", "your own ID"},
                                    {" mine ", "your own ID"},
                                    {"code-f1", "already friends"},
                                    {"  code-f1 ", "already friends"}}) {
    EXPECT_THAT(request(typed), HasSubstr(text)) << '"' << typed << '"';
  }
  EXPECT_THAT(calls(CallName::ADD_NEW_FRIEND), IsEmpty());

  for (const auto& [code, text] : {std::pair{101, "Nobody has"},
                                   {103, "not connected"},
                                   {104, "own account"},
                                   {210, "player's friends list is full"},
                                   {-1, "could not be sent"}}) {
    refuse(CallName::ADD_NEW_FRIEND, static_cast<ServerCode>(code));
    EXPECT_THAT(request("123456789012"), HasSubstr(text));
  }
  // Twelve digits were typed and eleven were sent.
  EXPECT_EQ(calls(CallName::ADD_NEW_FRIEND).back()["ucode"], "12345678901");

  // With 29 in the reply the list is full for an ordinary player, and the same list has room again
  // once the player is a VIP.
  replyFriends(29);
  act([this] { friends().refreshFriendsList(); });
  EXPECT_THAT(request("new"), HasSubstr("Your friends list is full"));
  act([this] { player().setVipStatus(VIPStatus::IS_VIP); });
  reply(CallName::ADD_NEW_FRIEND);
  EXPECT_THAT(request(" new "), HasSubstr("on its way"));
  EXPECT_EQ(calls(CallName::ADD_NEW_FRIEND).back()["ucode"], "new");
}

TEST_F(FriendsPanelTest, InviteCodesPayOnlyOnSuccessHoweverLate) {
  const std::string verify(CallName::VERIFY_INVITE_CODE);
  openFindPage();
  // With nothing entered the button opens no popup.
  useText("Get reward");
  EXPECT_EQ(topPopup(), nullptr);
  refuse(verify, ServerCode::CODE_EXIST);
  enter(panel().findFriendPanel()->enterInviteCodeField.get(), " ab12 ");
  useText("Get reward");
  EXPECT_NE(findText("does not work"), nullptr);
  EXPECT_EQ(calls(verify).back()["inviteCode"], "ab12");
  agree();

  // The answer is held back while the popup is dismissed. The reward must still be told and paid
  // when it comes, with the inviter's code shown as typed, markup and all.
  http.hold(verify);
  useText("Get reward");
  dismiss();
  reply(verify, {{"friendUcode", "<b>7"}});
  http.release(verify);
  settle();
  EXPECT_NE(findText("Player <b>7"), nullptr);
  agree();
  EXPECT_EQ(player().cash(), 30);

  reply(CallName::LOGIN, {{"invitePrize", {2, 10}}});
  // At the first restart the server does not answer the prize call, so the cash stays at 30. The
  // reply set at the end of that round lets the second restart pay 10.
  for (const int cashAfterwards : {30, 40}) {
    restart();
    while (topPopup() != nullptr) agree();
    EXPECT_EQ(player().cash(), cashAfterwards);
    reply(CallName::INVITE_PRIZE);
  }
  EXPECT_EQ(calls(CallName::INVITE_PRIZE).back()["count"], 2);
  openFriends();
  useNamed("FindFriendIcon");
  EXPECT_EQ(findText("Get reward"), nullptr);
}

}  // namespace
}  // namespace velmora
