/*
 * Tests visits to friends' houses: what a visit pays, how it fails, what a malformed or huge house
 * does, and how helping and copying work there. The fixture prepares two friends, f1 and f2, and a
 * good visit reply, so a test replaces only the reply it is about. Replies and saves are set
 * before the action that reads them, and play() comes before any visit. Many tests go home again,
 * to see that the visit left the player's own house, save and money as they should be.
 */
#include <malloc.h>

#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/panel/StuffPanel.h"
#include "houseview/item/Wall.h"
#include "houseview/map/RoomManager.h"
#include "houseview/npc/NPCAvatar.h"
#include "social/mails/ShowItemPopup.h"
#include "social/visits/FriendItemsModel.h"
#include "support/SocialHands.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/LoadingPopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const std::string VISIT(CallName::VISIT_FRIEND);
const std::string LIST(CallName::GET_FRIENDS_LIST);
constexpr auto VISIT_ERROR = "Nobody answered";

struct VisitTest : SocialTest {
  VisitTest() {
    givenSociablePlayer();
    replyFriends(2);
    reply(VISIT, visitReply());
  }

  // Edits a fresh visitReply() each time, so damage from an earlier call does not add up.
  void replyHouse(const Edit& edit) {
    Json data = visitReply();
    edit(data["friend"]);
    reply(VISIT, data);
  }
  /// Also closes the message.
  void expectStillAtHome(std::string_view message) {
    EXPECT_NE(findText(message), nullptr) << message;
    EXPECT_TRUE(Game::isAtHome() && friends().visitFriendUid().empty() && map().stage() != nullptr);
    // The message must be the only popup: once it is answered, nothing such as a LoadingPopup may
    // remain beneath it.
    agree();
    EXPECT_EQ(topPopup(), nullptr);
  }
};

// A friend never visited pays 500 coins and 50 experience, one visited before pays 100 and 10, and
// VIP adds half, so 500 becomes 750 and 100 becomes 150. The request's "first" is 0 only when the
// last visit was today.
TEST_F(VisitTest, TheRewardGoesByTheWholeDateOfTheLastVisitAndByVIP) {
  struct Case {
    std::int64_t lastVisit;
    bool isVIP;
    int first, coin, exp;
  };
  // A date 31 days back can fall on the same day of the month as today, so comparing the day
  // number alone could take it for today.
  constexpr auto A_MONTH_AGO = START_TIME - 31 * Game::DAY_SECOND;
  reply(VISIT, visitReply(true));
  play();
  for (const auto& [lastVisit, isVIP, first, coin, exp] : {Case{0, false, 1, 500, 50},
                                                           {0, true, 1, 750, 75},
                                                           {A_MONTH_AGO, false, 1, 100, 10},
                                                           {START_TIME, true, 0, 150, 15}}) {
    act([&, &isVIP = isVIP, &lastVisit = lastVisit] {
      player().setVipStatus(isVIP ? VIPStatus::IS_VIP : VIPStatus::IS_NOT_VIP);
      friends().fillFriendsList(Json::array({friendRecord("f1", {{"lastVisit", lastVisit}})}));
    });
    visit("f1");
    const Reward& reward = get<RewardPopup>().reward;
    EXPECT_EQ(std::tuple(calls(VISIT).back()["first"], reward.coin, reward.exp), std::tuple(first, coin, exp));
    EXPECT_TRUE(friends().getFriendDataByUid("f1")->isVisited());
    // The RewardPopup has to go before the next round, where get<RewardPopup>() must find the new
    // one.
    act([] { Game::popupManager().removeAll(); });
    send(CommonMessage::GO_HOME);
  }
}

TEST_F(VisitTest, AFailedVisitLeavesThePlayerAtHomeAndFree) {
  play();
  // Each edit breaks a different level of the reply: the whole host, a missing list, a missing
  // field, a house under an unknown key, and rooms of the wrong type.
  const std::vector<Edit> damages = {
      [](Json& host) { host = 7; },
      [](Json& host) { host.erase("items"); },
      [](Json& host) { host["user"].erase("version"); },
      [](Json& host) {
        host["houses"] = {{"elsewhere", 1}};
      },
      [](Json& host) { host["houses"]["beijing"]["rooms"] = "none"; },
  };
  for (const Edit& damage : damages) {
    replyHouse(damage);
    visit("f1");
    expectStillAtHome(VISIT_ERROR);
  }
  http.reply(VISIT, "<html>");
  visit("f1");
  expectStillAtHome(VISIT_ERROR);
  // A readable reply with this version gets a message of its own instead of VISIT_ERROR.
  replyHouse([](Json& host) { host["user"]["version"] = "1.0.10"; });
  visit("f1");
  expectStillAtHome("Update to visit");
  reply(VISIT, visitReply(true));
  visit("stranger");
  expectStillAtHome(VISIT_ERROR);

  // The loading popup is still up after 13 seconds, and the visit has given up by 15. The reply
  // released after that is a good one, so accepting it would wrongly carry the player off to the
  // friend's house.
  http.hold(VISIT);
  visit("f1");
  skipSeconds(13);
  EXPECT_NE(find<LoadingPopup>(), nullptr);
  skipSeconds(2);
  http.release(VISIT);
  settle();
  expectStillAtHome(VISIT_ERROR);
}

TEST_F(VisitTest, AVisitThatWaitedInVainForTheListIsNotMadeLater) {
  http.fail(LIST);
  play();
  visit("f1");
  expectStillAtHome("could not be loaded");
  // The list can be loaded from here on. Opening the friends panel fetches it, and a visit still
  // remembered from before would then be sent.
  replyFriends(1);
  openFriends();
  EXPECT_THAT(calls(VISIT), IsEmpty());
}

TEST_F(VisitTest, ALoadingPopupAnsweredWhileItWaitsItsTurnNeverOpens) {
  play();
  act([] {
    // The queued messages keep the loading popup from opening at once, so the visit is answered
    // while that popup is still waiting.
    for (int count = 0; count < 2; ++count) Game::popupManager().addToQueue(make<MessagePopup>("Earlier").get());
  });
  send(CommonMessage::VISIT_DEFAULT_FRIEND);
  settle();
  agree();
  skipSeconds(20);
  EXPECT_EQ(topPopup(), nullptr);
  // The visit itself went through; only its loading popup was dropped.
  EXPECT_EQ(friends().visitFriendUid(), DEFAULT_FRIEND);
}

TEST_F(VisitTest, AHostileHouseIsShownAsFarAsItMakesSense) {
  replyHouse([](Json& host) {
    Json& items = host["items"] = {{"x", 1}, {"1", "text"}};
    addItem(host, 2, "no such thing", {3, 3});
    addItem(host, 3, "1010", {2'000'000'000, -5});
    addItem(host, 4, "1110", {3, 3})["roomId"] = "../../etc";
    addItem(host, 5, "9001", {9, 9}, 1'000'000).update({{"o", 99}, {"deliveryStatus", -4}});
    int id = 10;
    // Each odd wall string is tried on two different gids.
    for (const char* wall : {"|||", "0|0|1000|0|1", "5|5|1|1|1", "0|0|0|1|1", "-1|0|9e99|0|1"}) {
      for (const char* gid : {"5001", "1010"}) addItem(host, ++id, gid, {0, 0})["wallData"] = wall;
    }
    // This is the one thing that can be shown with a care mark. Its copy, 51, has the same place
    // and care status but another status, and must not get a mark too.
    addItem(host, 50, "1111", {12, 12})["careStatus"] = 1;
    items["51"] = items["50"];
    items["51"]["status"] = "0";
    host["houses"]["beijing"]["rooms"]["r1"] = {{"status", 77}, {"tile", "1010"}, {"createTime", 1e300}};
    host["houses"]["beijing"]["rooms"]["r3"]["tile"] = "no such floor";
  });
  play();
  const Json before = saved()["items"];
  visit("f1");
  ASSERT_FALSE(Game::isAtHome());
  // Marks come about once a minute, so 130 seconds give further marks the chance to appear on
  // things that were not placed.
  skipSeconds(130);
  ASSERT_THAT(findAll<CareTip>(), SizeIs(1));
  EXPECT_EQ(get<CareTip>().item()->itemData().id, 50);
  EXPECT_THAT(friends().getCareData("f1")->careItemArray, SizeIs(1)) << "no marks on what could not be placed";
  // Seven taps run in a slanting line from (100, 225) to (1180, 495). Neither they nor the drawing
  // after them have an expectation of their own: an error they raise reaches Driver::onProblem and
  // fails the test.
  for (int x = 100; x < 1200; x += 180) tap(Point{1.0 * x, 200 + x / 4.0});
  screen();
  send(CommonMessage::GO_HOME);
  // Nothing of the friend's house may end up among the player's own saved items.
  EXPECT_EQ(saved()["items"], before);
}

TEST_F(VisitTest, ADeliveryThatEndsDuringAVisitWaitsToBeSignedForOnReturn) {
  givenSave([](Json& save) {
    addItem(save, 50, "1011", {12, 12}).update({{"deliveryStatus", 1}, {"createTime", START_TIME - 30}});
  });
  play();
  visit("f1");
  // The delivery time runs out during these 40 seconds, yet the save must keep status 1 until the
  // player is home. Only there does it become 2, WAIT_FOR_SIGN, and a tap then makes it NORMAL.
  skipSeconds(40);
  EXPECT_EQ(savedItem(50)["deliveryStatus"], 1);
  send(CommonMessage::GO_HOME);
  EXPECT_EQ(item(50).itemData().deliveryStatus, DeliveryStatus::WAIT_FOR_SIGN);
  EXPECT_EQ(findNamed("ClockBigIcon", &map()), nullptr);
  EXPECT_EQ(savedItem(50)["deliveryStatus"], 2);
  tapItem(item(50));
  EXPECT_EQ(item(50).itemData().deliveryStatus, DeliveryStatus::NORMAL);
}

TEST_F(VisitTest, AResidentsEndlessNameIsCutShort) {
  replyHouse([](Json& host) {
    for (Json& room : host["residents"]) {
      for (Json& name : room["images"]) name = "<b>" + std::string(100'000, '\n');
    }
  });
  play();
  visit("f1");
  // Three characters of "<b>" and 57 spaces make 60: the name is cut there, its line breaks become
  // spaces, and the tag stays as plain text.
  EXPECT_EQ(find<NPCAvatar>(&friendMap())->data().name(), "<b>" + std::string(57, ' '));
}

TEST_F(VisitTest, AnOverstuffedHouseIsCutShort) {
  replyHouse([](Json& host) {
    const Json chair = addItem(host, 1, "1110", {3, 3});
    Json wall = addItem(host, 1, "5001", {0, 0});
    wall["wallData"] = "0|0|1000|0|1";
    Json::object_t records;
    // Chairs and walls alternate, so the limit has to hold for both kinds together. The ids are
    // unique, so push_back can append without the search for an equal key that operator[] makes in
    // this ordered object.
    for (int id = 0; id < 20'000; ++id) records.push_back({std::to_string(id), id % 2 == 0 ? chair : wall});
    host["items"] = records;
  });
  play();
  visit("f1");
  screen();
  EXPECT_LE(findAll<MapItemBase>().size(), FriendItemsModel::MAX_THINGS);
}

TEST_F(VisitTest, AVisitFromDesignModeLeavesTheShopUsable) {
  play();
  openShop();
  act([this] { hud().openFriendsPanel(); });
  settle();
  use(cardOf("f1")->content.get());
  closeFriends();
  use(hud().designArea->homeButton.get());
  openShop();
  EXPECT_NE(find<StuffPanel>(), nullptr);
}

TEST_F(VisitTest, HelpMarksComeEachMinuteWaitForTheNextVisitAndPayOnce) {
  play();
  visit("f1");
  // One mark is there in the first minute. Ten more minutes bring the number to three and no
  // further.
  skipSeconds(58);
  EXPECT_THAT(findAll<CareTip>(), SizeIs(1));
  skipSeconds(600);
  EXPECT_THAT(findAll<CareTip>(), SizeIs(3));
  send(CommonMessage::GO_HOME);
  visit("f1");
  ASSERT_THAT(findAll<CareTip>(), SizeIs(3));

  // Each help pays either 10 coins or 2 experience, so this sum counts paid helps whichever it
  // was. Coins are measured from the moment the lambda is made, experience from zero.
  const auto gains = [this, coin = player().coin()] {
    return (player().coin() - coin) / 10 + player().experience() / 2;
  };
  help(get<CareTip>());
  advanceMs(1000);
  // The pay is not credited at once; it comes after the icon is tapped and the next seconds pass,
  // and then only once.
  EXPECT_EQ(gains(), 0);
  useNamed("SocialExpBigIcon");
  advanceMs(6000);
  EXPECT_EQ(std::pair(gains(), player().socialExp()), std::pair(1, 1));

  help(get<CareTip>());
  visit("f2");
  EXPECT_EQ(gains(), 2) << "leaving pays at once";
  skipSeconds(120);
  // The two minutes would let a payment still pending from the first house arrive a second time.
  EXPECT_EQ(std::pair(gains(), player().socialExp()), std::pair(2, 2));
  // Three marks less two helps leave one, and the time spent with f2 added none.
  EXPECT_THAT(friends().getCareData("f1")->careItemArray, SizeIs(1)) << "no marks in a house that was left";
}

TEST_F(VisitTest, TheDefaultFriendsFirstMarksAreInPlainView) {
  play();
  for (const ItemCareType type : ITEM_CARE_TYPES) {
    act([&] {
      friends().fillFriendsList(Json::array({friendRecord(DEFAULT_FRIEND)}));
      friends().addCareItem(DEFAULT_FRIEND, type);
    });
    visit(DEFAULT_FRIEND);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_TRUE((Rect{300, 230, 680, 350}.contains(get<CareTip>().globalBounds().center()))) << nameOf(type);
    send(CommonMessage::GO_HOME);
  }
}

TEST_F(VisitTest, HelpsAndRewardedVisitsAreCappedUntilTheNextDay) {
  replyFriends(7);
  play();
  openFriends();
  const auto helpTimes = [this](const std::string& uid, int times) {
    while (times-- > 0) act([&] { friends().careItem(uid, ItemCareType::FIX); });
    skipSeconds(FriendsModel::CARE_TIME);
  };
  // Nine helps leave f1 open and the tenth closes it, so the limit for one friend is 10.
  helpTimes("f1", 9);
  EXPECT_TRUE(friends().checkIfCanCare("f1"));
  helpTimes("f1", 1);
  EXPECT_FALSE(friends().checkIfCanCare("f1"));
  // Five more friends bring the day to 6 * 10 = 60 helps. f7 is then refused without having been
  // helped, which shows a second limit over all friends.
  for (const char* uid : {"f2", "f3", "f4", "f5", "f6"}) helpTimes(uid, 10);
  EXPECT_FALSE(friends().checkIfCanCare("f7"));
  int rewarded = 0;
  // Only the cap ends this loop; visiting the same friend again still counts towards it.
  for (; friends().hasVisitReward(); ++rewarded) friends().visitFriend("f1");
  EXPECT_EQ(rewarded, 21);

  leaveAndReturn(Game::DAY_SECOND);
  EXPECT_TRUE(friends().checkIfCanCare("f1") && friends().hasVisitReward());
}

TEST_F(VisitTest, ACopyIsPaidForAndStoredUnlessMoneyOrRoomIsShort) {
  reply(CallName::LOGIN, {{"vipStatus", true}, {"vipDays", 9}});
  play();
  visit("f1");
  // A reference to the model's own list, so the checks below see each later purchase.
  auto& storage = model<ItemsModel>().itemsInStorageList();
  askForCopy(friendsItem("1110"));
  EXPECT_NE(findText("220 coins (VIP price: 198 coins)"), nullptr);
  dismiss();
  EXPECT_THAT(storage, IsEmpty());

  askForCopy(friendsItem("1110"));
  agree();
  askForCopy(friendsItem("1540"));
  agree();
  // The VIP price of 198 is 220 less a tenth. The copy that was dismissed before cost nothing.
  EXPECT_EQ(std::pair(player().coin(), player().cash()), std::pair(3000 - 198, 25 - 6));
  EXPECT_THAT(spendLog(), ElementsAre("103:198", "208:6"));
  for (const auto& copy : storage) {
    const Json record = savedItem(copy->id);
    EXPECT_EQ(std::pair(record["hasBuy"], record["needDeliver"]), std::pair(Json(true), Json(copy->gid() == "1110")));
  }

  askForCopy(friendsItem("3500"));
  agree();
  EXPECT_NE(find<CostErrorPopup>(), nullptr);
  dismiss();
  // Fills the storage for nothing, so the refusal that follows is about room and not about money.
  while (!model<ItemsModel>().isStorageFull())
    act([this] { model<ItemsModel>().addNewItemToStorage(make<ItemData>("3030").get()); });
  // The panel is opened and minimized first, so that going home to tidy up has something to close.
  openFriends();
  act([this] { panel().minimizePanel(); });
  askForCopy(friendsItem("3030"));
  agree();
  useText("Tidy up");
  EXPECT_EQ(player().coin(), 3000 - 198);
  EXPECT_TRUE(Game::isAtHome() && !panel().isOpened());
  EXPECT_EQ(hud().stuffPanel->currentCate(), StuffPanel::STORAGE_CATE);
}

TEST_F(VisitTest, AFloorAndAWallpaperCanBeCopiedToo) {
  play();
  visit("f1");
  RoomManager& rooms = friendMap().roomManager();
  const auto papered =
      std::ranges::find_if(rooms.wallList(), [](const Ref<Wall>& wall) { return wall->vo().coin() > 0; });
  for (MapItemBase* surface : std::initializer_list<MapItemBase*>{papered->get(), rooms.getTileItem("r2")}) {
    const int coin = player().coin();
    act([&] { friendMap().addItemMenuAtPos(surface, {500, 350}, ItemMenu::Mode::FRIEND_MODE); });
    settle();
    useNamed("Opt_buy");
    agree();
    // The newest copy is expected at the front of the storage. Its wallData must be empty, since a
    // copy in storage is not yet tied to a wall.
    const ItemData& copy = *model<ItemsModel>().itemsInStorageList().front();
    EXPECT_EQ(std::pair(copy.gid(), copy.wallData), std::pair(surface->vo().gid(), std::string()));
    EXPECT_EQ(player().coin(), coin - surface->vo().coin());
  }
}

// Nothing is drawn, since the renderer's cache would still be filling up to its own bound.
TEST_F(VisitTest, FiftyVisitsLeaveMemoryFlat) {
  play();
  openFriends();
  const auto roundOfVisits = [this](int count) {
    for (int number = 0; number < count; ++number) {
      // The map shown before this visit, empty on the very first one. The weak reference must find
      // it gone once the next house has replaced it.
      const Weak<Map> left = model<WorldPart>().friendMap();
      visit(number % 2 == 0 ? "f1" : "f2");
      skipSeconds(1);
      EXPECT_FALSE(left);
    }
    const auto heap = mallinfo2();
    // With glibc these are the bytes in use on the heap plus those in separately mapped blocks, so
    // large allocations count too.
    return heap.uordblks + heap.hblkhd;
  };
  // The first ten visits fill whatever is loaded once and kept. The next fifty may then add less
  // than 200,000 bytes, or 4,000 a visit.
  const auto warm = roundOfVisits(10);
  EXPECT_LT(roundOfVisits(50), warm + 200'000);
}

}  // namespace
}  // namespace velmora
