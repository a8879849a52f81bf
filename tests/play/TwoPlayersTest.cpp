/*
 * Plays two accounts in turn against one server, so that what one does turns up in the other's
 * news, mail, map or friend list. One game runs at a time: a switch quits the running one, selects
 * the other profile and starts it, so whatever is compared later is first copied into locals. The
 * first test follows a friendship from request to removal while keeping a running count of coins
 * and gems; the second makes friends through the suggestions and through Facebook.
 */
#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/parts/ItemPartsPopup.h"
#include "house/parts/PartsModel.h"
#include "platform/extensions/Facebook.h"
#include "platform/io/Files.h"
#include "shell/account/AccountPopups.h"
#include "social/friendslist/Avatar.h"
#include "social/friendslist/FBPlatformPanel.h"
#include "social/gifts/OptionGiftPopup.h"
#include "social/gifts/SelectGiftPopup.h"
#include "support/SocialHands.h"
#include "ui/info/FriendArea.h"
#include "ui/info/MailsArea.h"
#include "ui/popup/DailyRewardPopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

/// Ann and Bo share one data folder, and so one real stand-in server.
struct TwoPlayersTest : SocialTest {
  TwoPlayersTest() { useStandInServer(); }

  void moveIn(const std::string& name, bool connected) {
    if (running()) quit();
    options.profile.name = name;
    givenSociablePlayer(connected);
  }
  void playAs(const std::string& name) {
    if (running()) quit();
    options.profile.name = name;
    play();
    // Taken here, the daily reward neither covers the popup a test expects next nor slips into a
    // balance read after this call.
    if (find<DailyRewardPopup>() != nullptr) agree();
  }

  // The closing ASSERT leaves only this helper when it fails; the calling test goes on.
  void connect() {
    const int cash = player().cash();
    openFriends();
    use(get<ConnectSocialPopup>().connectButton());
    agree();
    EXPECT_EQ(player().cash(), cash + 5);
    ASSERT_TRUE(panel().isOpened());
  }

  /// What stands on a map, and how.
  std::set<std::string> furnishing(Map& house) const {
    // As a set of strings, two maps compare equal whatever order their things are found in, and
    // the result outlives the game it was read from. Identical entries collapse into one.
    std::set<std::string> things;
    for (const MapItemBase* thing : findAll<MapItemBase>(&house)) {
      const ItemData& data = thing->itemData();
      things.insert(fmt::format("{} {} {} {} {} {}", data.gid(), data.x, data.y, data.z, static_cast<int>(data.o),
                                data.wallData));
    }
    return things;
  }
  std::pair<int, int> money() const { return {player().coin(), player().cash()}; }
  std::vector<std::string> stored() const {
    std::vector<std::string> gids;
    for (const auto& thing : model<ItemsModel>().itemsInStorageList()) gids.push_back(thing->gid());
    return gids;
  }
};

TEST_F(TwoPlayersTest, TheyMeetVisitHelpTradePartsAndPart) {
  const std::string ann = "annplayer", bo = "boplayer";
  moveIn("ann", false);
  // Item 90 waits for its parts in Ann's house until she comes home and asks a friend for one. It
  // is saved while hers is still the selected profile.
  givenSave([](Json& save) { addItem(save, 90, "1530", {18, 12})["deliveryStatus"] = DeliveryStatus::WAIT_FOR_BUILD; });
  moveIn("bo", false);

  playAs("bo");
  buy("1010", {10, 1});
  closeShop();
  connect();
  // Read after the purchase and before the switch, so the sofa is part of what Ann must later see
  // on her visit.
  const auto bosHouse = furnishing(map());
  const std::string bosCode = Config::HOST().ucode(), bosInviteCode = Config::HOST().inviteCode();

  playAs("ann");
  connect();
  use(find<BlankFriendUnit>());
  enter(panel().findFriendPanel()->enterIDField.get(), bosCode);
  useText("Send request");
  EXPECT_NE(findText("on its way"), nullptr);
  agree();

  auto [coin, cash] = money();
  enter(panel().findFriendPanel()->enterInviteCodeField.get(), bosInviteCode);
  useText("Get reward");
  EXPECT_NE(findText(bosCode, topPopup()), nullptr);
  agree();
  EXPECT_EQ(findText("Get reward"), nullptr);
  closeFriends();
  use(hud().mailsArea.get());
  agree();
  // The balance was read after connecting, so the 5 gems of that are not in it; the sum covers
  // both the invite code's reward and the mail.
  EXPECT_EQ(money(), std::pair(coin + 500, cash + 5 + 3));
  EXPECT_THAT(stored(), ElementsAre("3610"));

  playAs("bo");
  // The variable now holds Bo's gems; Ann's balance is read afresh when her turn comes.
  cash = player().cash();
  agree();
  EXPECT_EQ(player().cash(), cash + 5) << "the prize for Ann";
  EXPECT_THAT(texts(hud().newsArea.get()), ElementsAre("1"));
  openNews();
  useText("Accept", rowOf("invite"));
  EXPECT_NE(findText("All is quiet"), nullptr);

  playAs("ann");
  EXPECT_EQ(find<MailsArea>(), nullptr);
  std::tie(coin, cash) = money();
  openNews();
  useText("Visit", rowOf("accepted"));
  agree();
  EXPECT_EQ(furnishing(friendMap()), bosHouse);
  EXPECT_NE(findText("Bo", hud().friendsArea.get()), nullptr);
  // The assignment inside the check moves the expected balance along, so each later amount is
  // counted from here: 500 for the visit, 10 or 0 for the care, then 220 off for the armchair.
  EXPECT_EQ(player().coin(), coin += 500);

  ASSERT_TRUE(advanceUntil([this] { return find<CareTip>() != nullptr; }));
  // Asked before helping, while the tip is still there. A repair pays no coins, but each kind of
  // care gives one point of social experience.
  const bool paysCoins = get<CareTip>().type() != ItemCareType::FIX;
  help(get<CareTip>());
  advanceMs(6000);
  EXPECT_EQ(std::pair(player().coin(), player().socialExp()), std::pair(coin += paysCoins ? 10 : 0, 1));

  act([this] { friendMap().focusRoom("r2"); });
  const Rect armchair = friendsItem("1110").content()->globalBounds();
  tap(armchair.center());
  settle();
  useNamed("Opt_buy");
  agree();
  EXPECT_EQ(player().coin(), coin -= 220);
  EXPECT_THAT(stored(), ElementsAre("1110", "3610"));

  use(hud().designArea->homeButton.get());
  ASSERT_TRUE(Game::isAtHome());
  tapItem(item(90));
  settle();
  useText(Lang::getWord("friendslist", "request"), findAll<ItemPart>().back());
  const std::string part = get<OptionGiftPopup>().gid;
  use(find<FriendSelectorCell>());
  agree();
  EXPECT_NE(findText("Request Sent"), nullptr);

  playAs("bo");
  EXPECT_EQ(topPopup(), nullptr) << "the prize for Ann is paid once";
  openNews();
  useText("Help", rowOf("askgift"));
  useText("Visit", rowOf("visit"));
  ASSERT_NE(find<RewardPopup>(), nullptr) << "a visit from the news, before the friends were ever listed";
  agree();
  useText("Send gift");
  use(findAll<GiftPageCell>().back());
  EXPECT_NE(findText("Gift Sent"), nullptr);

  playAs("ann");
  openNews();
  for (const char* type : {"answergift", "givegift"}) useText("Accept", rowOf(type));
  dismiss();
  // Bo's answer and his own gift add up to 2 under one key, so the last cell he picked has to
  // offer the very part Ann asked for.
  EXPECT_EQ(saved()["gifts"], Json({{part, 2}}));
  coin = player().coin();
  openFriends();
  use(cardOf(bo)->content.get());
  EXPECT_EQ(friends().visitFriendUid(), bo);
  EXPECT_EQ(topPopup(), nullptr) << "today's visit has been paid";
  useNamed("MyFriendsIcon");
  useNamed("RemoveFriendIcon", cardOf(bo));
  agree();
  EXPECT_THAT(findAll<FriendUnit>(), SizeIs(1));
  EXPECT_EQ(player().coin(), coin);

  playAs("bo");
  openFriends();
  // Ann did the removing, yet Bo must lose her from his list as well.
  EXPECT_FALSE(friends().isFriend(ann));
}

TEST_F(TwoPlayersTest, FriendsComeFromTheSuggestionsAndFromFacebook) {
  moveIn("bo", true);
  // Bo plays once before Ann does; he is the one her Facebook list offers later, as the invite in
  // his news shows.
  playAs("bo");
  moveIn("ann", true);
  playAs("ann");
  openFriends();
  useNamed("RecommendIcon");
  ASSERT_THAT(findAll<FriendUnit>(), SizeIs(6));
  for (Avatar* avatar : findAll<Avatar>(&panel())) EXPECT_NE(find<Bitmap>(avatar), nullptr);

  use(cardOf("neighbour.hazel")->content.get());
  // Time has to pass first, or the two checks for absence would hold merely because nothing had
  // come up yet.
  advanceMs(2000);
  EXPECT_EQ(topPopup(), nullptr) << "a stranger's house pays nothing";
  EXPECT_EQ(find<CareTip>(), nullptr);
  useText("Add friend", hud().friendsArea.get());
  agree();

  useNamed("ConnectFBIcon");
  use(&get<FBFriendUnit>());
  agree();
  useText("Invite");
  useText("Share");
  EXPECT_THAT(readFile(options.profile.folder() / Facebook::FEED_FILE).value_or(""), HasSubstr(Config::HOST().ucode()));

  playAs("bo");
  openNews();
  useText("Accept", rowOf("invite"));
  playAs("ann");
  openFriends();
  // Bo had to accept, while nobody plays the neighbour: her friendship follows from the request
  // alone.
  EXPECT_TRUE(friends().isFriend("boplayer") && friends().isFriend("neighbour.hazel"));
  useNamed("ConnectFBIcon");
  EXPECT_NE(findText("nobody new"), nullptr);
}

}  // namespace
}  // namespace velmora
