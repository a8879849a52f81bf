/*
 * Tests what passes between players and from the server: gifts and requests with their daily
 * limits, the news rows that answer them, and mails with prizes. Each test scripts the server's
 * replies, acts through messages or taps, and compares the calls, the saved flags and the player's
 * belongings. A recurring pattern is to act first without a reply or with a refusal, where nothing
 * may be paid or counted, and then again with a reply. The fixtures for news and mail build on the
 * one for gifts.
 */
#include <fmt/format.h>

#include "base/controls/Icon.h"
#include "house/items/ItemsModel.h"
#include "house/parts/PartIcon.h"
#include "house/parts/PartsModel.h"
#include "platform/core/Clock.h"
#include "shell/account/AccountEvents.h"
#include "shell/account/AccountPopups.h"
#include "social/LoadingClip.h"
#include "social/gifts/FreeGiftLogModel.h"
#include "social/gifts/GiftEvent.h"
#include "social/gifts/OptionGiftPopup.h"
#include "social/gifts/SelectGiftPopup.h"
#include "social/mails/OpenMailPopup.h"
#include "support/SocialHands.h"
#include "ui/info/MailsArea.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct GiftTest : SocialTest {
  GiftTest() { givenSociablePlayer(); }

  // The log keys each day by its local midnight in milliseconds, written as text.
  static std::string today() {
    const auto now = LocalTime::fromSeconds(START_TIME);
    return std::to_string(LocalTime{now.year, now.month, now.day}.toSeconds() * 1000);
  }
  // The same day is entered twice, under a key from long ago and under today's, so that a test can
  // see the old one dropped. The friend f1 is marked with true instead of a number.
  void givenLog(int sent, int requested) {
    const Json day = {{"sended", {{"f1", true}}},
                      {"sendedAmount", sent},
                      {"requested", Json::object()},
                      {"requestedAmount", requested}};
    givenFlag("freeGiftlog", {{"86400000", day}, {today(), day}});
  }
  /// Closes what is open and answers whether it held the text.
  bool told(std::string_view text) {
    // The popup is closed even if the text was not found, so that a failed check does not leave it
    // in the way of the next step.
    const bool found = findText(text) != nullptr;
    agree();
    return found;
  }
  void give(const std::string& uid) {
    send(CommonMessage::SEND_GIFT, make<GiftEvent>(GiftEvent::SEND_GIFT, uid));
    settle();
    // When a limit is already reached no choice opens and there are no cells. Otherwise the last
    // part offered is taken.
    if (const auto cells = findAll<GiftPageCell>(); !cells.empty()) use(cells.back());
  }
  void openAsk() {
    act([] { Game::popupManager().popup(make<OptionGiftPopup>("9002").get()); });
    settle();
  }
  /// Some of them may be out of sight.
  void toggle(std::initializer_list<std::string> uids) {
    for (FriendSelectorCell* cell : findAll<FriendSelectorCell>()) {
      if (std::ranges::count(uids, cell->uid) > 0) act([cell] { cell->onClick(); });
    }
  }
};

TEST_F(GiftTest, OnlyGiftsThatArrivedCountTowardTheDailyLimits) {
  givenLog(8, 0);
  play();
  EXPECT_THAT(savedFlag("freeGiftlog"), SizeIs(1));
  give("f1");
  EXPECT_NE(find<SelectGiftPopup>(), nullptr) << "the server is down, and the choice stays";
  refuse(CallName::SEND_GIFT, ServerCode::MAX_SEND);
  give("f1");
  EXPECT_TRUE(told("10 gifts a day"));

  reply(CallName::SEND_GIFT);
  // The log starts at 8. The first gift makes 9 and is the second to f1, so another to f1 is
  // refused for that friend. The one to f2 makes 10, and after that the daily limit answers even
  // for f1.
  for (const auto& [uid, text] :
       {std::pair{"f1", "Gift Sent"}, {"f1", "all of today's"}, {"f2", "Gift Sent"}, {"f1", "10 gifts a day"}}) {
    give(uid);
    EXPECT_TRUE(told(text)) << text;
  }
  EXPECT_EQ(calls(CallName::SEND_GIFT).back(), (Json{{"part", "9001"}, {"fuids", {"f2"}}}));
  act([this] { player().setVipStatus(VIPStatus::IS_VIP); });
  give("f1");
  // Being a VIP lifts no limit for a single friend: f1 stays at 2.
  EXPECT_EQ(savedFlag("freeGiftlog")[today()]["sended"], (Json{{"f1", 2}, {"f2", 1}}));

  // Once the user data is replaced, the log in memory must start from zero.
  send(CommonMessage::REPLACE_USERDATA, make<ReplaceUserDataEvent>(saved()));
  EXPECT_EQ(model<FreeGiftLogModel>().sendedTodayAmount(), 0);
}

TEST_F(GiftTest, EachPartToChooseStandsClearOfItsTilesEdges) {
  play();
  send(CommonMessage::SEND_GIFT, make<GiftEvent>(GiftEvent::SEND_GIFT, "f1"));
  settle();
  const auto cells = findAll<GiftPageCell>();
  ASSERT_FALSE(cells.empty());
  for (GiftPageCell* cell : cells) {
    const Rect tile = get<PartIcon>(cell).globalBounds();
    const Rect picture = get<Bitmap>(&get<Icon>(cell)).globalBounds();
    // The four gaps between the picture and its tile are left, right, top and bottom.
    for (const double margin :
         {picture.x - tile.x, tile.right() - picture.right(), picture.y - tile.y, tile.bottom() - picture.bottom()})
      EXPECT_GE(margin, 6) << cell->gid();
  }
}

TEST_F(GiftTest, TodaysCountsAreWrittenBackInTheLayoutTheyWereSavedIn) {
  const auto entry = [](const char* sended, int sent) {
    return fmt::format(R"({{"sended":{},"sendedAmount":{},"requested":{{"f3":2}},"requestedAmount":2}})", sended, sent);
  };
  givenFlag("freeGiftlog", {{today(), Json::parse(entry(R"({"f9":1,"f1":true})", 1))}});
  reply(CallName::SEND_GIFT);
  play();
  EXPECT_EQ(model<FreeGiftLogModel>().sendedCountToday("f1"), 0);
  give("f1");
  EXPECT_TRUE(told("Gift Sent"));
  // The texts are compared, so the order of the keys counts as well. The true for f1 reads as 0
  // and becomes 1 with the gift, the amount goes from 1 to 2, and the requests stay as they were.
  EXPECT_EQ(json::dump(savedFlag("freeGiftlog")[today()]), entry(R"({"f9":1,"f1":1})", 2));
}

TEST_F(GiftTest, ARequestGoesToAFewFriendsWhoWereNotAskedToday) {
  givenLog(0, 8);
  replyFriends(6);
  reply(CallName::REQUEST_GIFT);
  play();
  openAsk();
  EXPECT_FALSE(get<LabelButton>().enabled());
  // Six are more than the 5 allowed. Without f1, f3 and f6 three remain, and 8 + 3 is over 10.
  // Without f4 as well, f2 and f5 remain, and 8 + 2 is just allowed.
  toggle({"f1", "f2", "f3", "f4", "f5", "f6"});
  agree();
  EXPECT_TRUE(told("up to 5 friends"));
  toggle({"f1", "f3", "f6"});
  agree();
  EXPECT_TRUE(told("10 requests a day"));
  toggle({"f4"});
  agree();
  EXPECT_TRUE(told("Request Sent"));
  EXPECT_THAT(calls(CallName::REQUEST_GIFT), ElementsAre(Json{{"part", "9002"}, {"fuids", Json::array({"f2", "f5"})}}));
  openAsk();
  // The two who were asked are no longer offered, which leaves four of the six.
  EXPECT_THAT(findAll<FriendSelectorCell>(), SizeIs(4));
}

TEST_F(GiftTest, WithNobodyToAskTheButtonLeadsToMakingFriends) {
  reply(CallName::GET_FRIENDS_LIST);
  play();
  openAsk();
  EXPECT_FALSE(get<LabelButton>().enabled()) << "the reply held no list";
  // A list with no friends in it differs from no list at all: now it is known that there is
  // nobody, and the button leads on.
  replyFriends(0);
  act([this] { friends().refreshFriendsList(); });
  useText("Find friends");
  EXPECT_TRUE(topPopup() == nullptr && panel().isOpened());
  EXPECT_THAT(calls(CallName::GET_SUGGEST_FRIENDS), SizeIs(1));

  // Without a connected account the same button leads to connecting one first.
  act([this] { player().clearConnectData(); });
  openAsk();
  agree();
  EXPECT_NE(find<ConnectSocialPopup>(), nullptr);
}

struct NewsTest : GiftTest {};

TEST_F(NewsTest, RowsGoOnlyWhenTheServerHasTakenTheAnswer) {
  reply(CallName::LOGIN, {{"message", 2}});
  replyFriends(0);
  play();
  openNews();
  EXPECT_NE(find<LoadingClip>(), nullptr);
  // The messages have not arrived yet, so closing the popup must leave the count from the login on
  // the badge.
  dismiss();
  EXPECT_THAT(texts(hud().newsArea.get()), ElementsAre("2"));

  reply(CallName::GET_MESSAGES, {{"messages",
                                  {messageRecord(1, "askgift", "<u>Ann"),
                                   messageRecord(2, "givegift", "Bo", -99),
                                   messageRecord(3, "answergift", "Cy"),
                                   {{"id", 4}, {"type", "invite"}}}}});
  openNews();
  EXPECT_THAT(texts(hud().newsArea.get()), IsEmpty());
  EXPECT_TRUE(findNamed("NewIcon", rowOf("givegift")) != nullptr &&
              findNamed("NewIcon", rowOf("answergift")) == nullptr);
  EXPECT_THAT(texts(rowOf("askgift")), Contains("<u>Ann"));
  EXPECT_THAT(texts(rowOf("givegift")), Contains("under a minute ago"));

  // No reply is set for this call yet and the next one is refused, so all four rows have to stay.
  useText("Accept", rowOf("givegift"));
  refuse(CallName::ANSWER_GIFT, ServerCode::DAILY_REPEAT_GIFT);
  useText("Help");
  EXPECT_TRUE(told("all of today's"));
  EXPECT_THAT(findAll<NewsBase>(), SizeIs(4));

  for (const auto path : {CallName::ANSWER_GIFT, CallName::RECIEVE_GIFT, CallName::ACCEPT_FRIEND}) reply(path);
  useText("Accept", rowOf("givegift"));
  for (const char* type : {"askgift", "answergift", "invite"}) useText("Ignore", rowOf(type));
  // Accept was used twice on this row, but the try that got no answer gave no part.
  EXPECT_EQ(model<PartsModel>().getPartsAmount("9001"), 1);
  EXPECT_EQ(calls(CallName::ACCEPT_FRIEND).back(), (Json{{"id", "4"}, {"stat", 0}}));
  useText("Visit friends");
  EXPECT_TRUE(topPopup() == nullptr && panel().isOpened());
}

TEST_F(NewsTest, AcceptedRequestsRenewTheListOnceAndALongListScrolls) {
  // An unknown type and an entry that is no record at all must be passed over without losing the
  // six rows after them.
  Json messages = Json::array({messageRecord(0, "something new", "x"), 17});
  for (int id = 1; id <= 6; ++id) messages.push_back(messageRecord(id, "accepted", fmt::format("f{}", id)));
  reply(CallName::GET_MESSAGES, {{"messages", messages}});
  replyFriends(6);
  play();
  for (int opening = 0; opening < 2; ++opening) {
    openNews();
    ASSERT_THAT(findAll<NewsBase>(), SizeIs(6));
    drag({600, 520}, {600, 120});
    advanceMs(800);
    // Six rows at a distance of 112, less the gap of 5 after the last, are 667 high. Scrolled to
    // the end, the bottom of the list meets the bottom of the window.
    EXPECT_EQ(get<NewsBase>().parent()->y(), NewsSelector::HEIGHT - (6 * 112 - 5));
    dismiss();
  }
  // The list of friends is fetched once, although the accepted requests are shown at both
  // openings.
  EXPECT_THAT(calls(CallName::GET_FRIENDS_LIST), SizeIs(1));
}

struct MailTest : GiftTest {};

TEST_F(MailTest, AMailPaysWhatMakesSenseOnceTheServerHasOpenedIt) {
  // The second item does not exist, and "luck" below is no prize the game knows. Neither appears
  // among the texts of the mail.
  const Json items = {{{"gid", "1530"}, {"num", 2}}, {{"gid", "unknown"}, {"num", 1}}};
  const Json mails = {
      {{"id", 7}, {"content", {{"en_US", "<b>Hello</b>"}}}, {"prizes", {{"item", items}, {"luck", 3}, {"coin", 100}}}},
      {{"id", "debt"}, {"content", {{"en_US", "Debt"}}}, {"prizes", {{"coin", -500}, {"cash", -5}}}},
      {{"id", "bare"}},
      {{"id", "endless"}, {"content", {{"en_US", std::string(20'000, 'W')}}}}};
  reply(CallName::LOGIN, {{"mails", mails}});
  play();
  const int cash = player().cash();
  const auto readAll = [this] {
    use(hud().mailsArea.get());
    EXPECT_THAT(texts(topPopup()), ElementsAre("OK", "2", "100", "Hello"));
    agree();
    EXPECT_THAT(texts(topPopup()), ElementsAre("OK", "Debt")) << "what is below zero pays nothing, and is not shown";
    // Closes the debt, the mail with nothing but an id, and the one with 20,000 letters.
    for (int count = 0; count < 3; ++count) agree();
    EXPECT_EQ(topPopup(), nullptr);
  };
  readAll();
  // The server has not confirmed the opening, so nothing is paid and the mail may come again.
  EXPECT_EQ(player().coin(), 3000);
  EXPECT_EQ(player().cash(), cash);

  // This time the mails arrive with the answer to a save, which going into the background brings
  // about, and not with a login.
  http.fail(std::string(CallName::LOGIN));
  reply(CallName::SAVE_DATA, {{"mails", mails}});
  reply(CallName::OPEN_MAIL);
  leaveAndReturn();
  readAll();
  EXPECT_EQ(calls(CallName::OPEN_MAIL).front(), (Json{{"mailIds", {"7"}}}));
  EXPECT_FALSE(model<MailsModel>().hasMail());

  restart();
  // The mail was read twice but paid once: 3000 + 100.
  EXPECT_EQ(player().coin(), 3100);
  const auto& storage = model<ItemsModel>().itemsInStorageList();
  ASSERT_THAT(storage, SizeIs(2));
  EXPECT_TRUE(storage[0]->hasBuy && storage[0]->needDeliver);
}

TEST_F(MailTest, AnAbsurdMailCanStillBeClosedAndPaysABoundedNumberOfThings) {
  // This makes an array of 5000 equal entries, which together promise 35,000 things. The storage
  // must end up with 100.
  const Json items(5000, {{"gid", "3030"}, {"num", 7}});
  const Json text = {{"en_US", "<font size='999'>" + std::string(5000, '\n') + "W"}};
  reply(CallName::LOGIN, {{"mails", Json::array({{{"id", 1}, {"content", text}, {"prizes", {{"item", items}}}}})}});
  reply(CallName::OPEN_MAIL);
  play();
  use(hud().mailsArea.get());
  // The screen is drawn with 5000 line breaks in the text, and the button that closes the mail
  // must still be within reach.
  screen();
  agree();
  EXPECT_EQ(topPopup(), nullptr);
  EXPECT_THAT(model<ItemsModel>().itemsInStorageList(), SizeIs(100));
}

}  // namespace
}  // namespace velmora
