/*
 * Buys memberships through the popup and answers for the server with scripted replies to the
 * purchase and login calls. Cash is taken and prices change only when a granting reply arrives, so
 * the tests compare cash, the spend log and an item's price before and after it. A reply has to be
 * scripted before the action that asks for it, which for a login is a restart or a return to the
 * game.
 */
#include "economy/EconomyTest.h"
#include "economy/vip/VIPNoticePopup.h"
#include "economy/vip/VIPPopup.h"
#include "house/items/ItemsModel.h"
#include "platform/extensions/LocalNetwork.h"
#include "ui/info/VIPArea.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The angle brackets check that the date from the server is shown as plain text.
const Json GRANTED = {{"vipStatus", 1}, {"vipExpire", "<14 Jan>"}};
const std::string VIP_PATH(CallName::VIP);

struct VIPTest : EconomyTest {
  void beginWithCash(int cash) {
    begin(1, [&](Json& save) { save["user"]["cash"] = cash; });
  }

  void openVIP() {
    tap(get<VIPArea>());
    settle();
  }

  /// It costs 20.
  void pickWeek() {
    // Stops at the question, so that a test can either confirm the purchase or close it by the
    // cross.
    openVIP();
    choose("7 days");
  }

  void buyWeek() {
    pickWeek();
    confirm();
  }

  // Looked up at each call because membership changes it: 400 without, 360 with a tenth off.
  static int sofaPrice() { return Config::ITEMS().getItemVO("1010")->coin(); }
};

TEST_F(VIPTest, MembershipIsBoughtChangesPricesAndExpires) {
  reply(CallName::VIP, GRANTED);
  beginWithCash(40);
  EXPECT_EQ(sofaPrice(), 400);
  buyWeek();
  EXPECT_THAT(calls(CallName::VIP), ElementsAre(Json{{"days", 7}}));
  EXPECT_EQ(player().cash(), 20);
  EXPECT_THAT(spendLog(), ElementsAre("206:20"));
  EXPECT_EQ(sofaPrice(), 360);
  ASSERT_TRUE(isOnTop<RewardPopup>());
  choose("OK");
  openVIP();
  EXPECT_TRUE(shows("until <14 Jan>."));

  // The gift comes with the first purchase only.
  reply(CallName::LOGIN, {{"vipStatus", true}, {"vipDays", 7}});
  restart();
  buyWeek();
  EXPECT_EQ(topPopup(), nullptr);
  EXPECT_EQ(player().cash(), 0);
  // Two weeks are bought by now, yet storage holds a single gift.
  ASSERT_EQ(model<ItemsModel>().itemsInStorageList().size(), 1U);
  EXPECT_EQ(model<ItemsModel>().itemsInStorageList().front()->gid(), "V007");

  reply(CallName::LOGIN, {{"vipStatus", false}});
  leaveAndReturn();
  EXPECT_EQ(sofaPrice(), 400);
  EXPECT_TRUE(shows("has ended"));
  restart();
  EXPECT_EQ(find<VIPNoticePopup>(), nullptr);
}

TEST_F(VIPTest, TheEndIsAnnouncedOnceADayInItsLastThreeDays) {
  // The rows build on one another within one save. Three days left is announced, a minute later it
  // is not repeated, and a day later, with two left, it is announced again.
  const struct {
    int daysLeft;
    int secondsAway;
    bool isAnnounced;
  } logins[] = {{4, 0, false}, {3, 0, true}, {3, 60, false}, {2, Game::DAY_SECOND, true}};
  begin(1);
  for (const auto& login : logins) {
    reply(CallName::LOGIN, {{"vipStatus", true}, {"vipDays", login.daysLeft}});
    restart(login.secondsAway);
    EXPECT_EQ(find<VIPNoticePopup>() != nullptr, login.isAnnounced) << login.daysLeft << " " << login.secondsAway;
  }
}

TEST_F(VIPTest, NothingIsTakenUnlessTheServerGrantsTheMembership) {
  beginWithCash(20);
  openVIP();
  choose("30 days");
  EXPECT_TRUE(isOnTop<CostErrorPopup>());
  tapCross();
  pickWeek();
  tapCross();
  service<LocalNetwork>().setConnections({false, false});
  pickWeek();
  EXPECT_TRUE(shows("offline"));
  confirm();
  EXPECT_THAT(calls(CallName::VIP), IsEmpty());
  service<LocalNetwork>().setConnections({});

  // A failed request, a refusal by the server, an empty reply and a reply that grants nothing.
  const std::function<void()> refusals[] = {
      [&] { http.fail(VIP_PATH); },
      [&] { refuse(CallName::VIP, ServerCode::USER_NOT_EXIST); },
      [&] { reply(CallName::VIP, nullptr); },
      [&] {
        reply(CallName::VIP, {{"vipStatus", false}});
      },
  };
  for (const auto& scriptRefusal : refusals) {
    scriptRefusal();
    buyWeek();
    EXPECT_EQ(topPopup(), nullptr);
  }
  // One call for each refusal: the three attempts before them never reached the server.
  EXPECT_EQ(calls(CallName::VIP).size(), std::size(refusals));
  EXPECT_EQ(player().cash(), 20);
  EXPECT_FALSE(player().isVIP());
  EXPECT_THAT(spendLog(), IsEmpty());
}

// The cash is taken at the reply, so a wait that let the player buy again would sell a second week for the same cash.
TEST_F(VIPTest, TheGameWaitsForTheReplyAndCashNeverGoesBelowZero) {
  reply(CallName::VIP, GRANTED);
  http.hold(VIP_PATH);
  beginWithCash(25);
  buyWeek();
  openVIP();
  EXPECT_TRUE(isOnTop<LoadingPopup>());
  EXPECT_EQ(find<VIPPopup>(), nullptr) << "Nothing more can be bought meanwhile";

  // Cash drops from 25 to 5 while the reply is held. The price of 20 would leave -15, and the
  // player ends at 0.
  act([&] { player().setCash(5); });
  http.release(VIP_PATH);
  settle();
  EXPECT_EQ(find<LoadingPopup>(), nullptr);
  EXPECT_EQ(player().cash(), 0);
  EXPECT_EQ(calls(CallName::VIP).size(), 1U);
}

}  // namespace
}  // namespace velmora
