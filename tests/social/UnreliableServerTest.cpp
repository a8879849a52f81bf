/*
 * Walks a player through the social features while the server misbehaves, once for each Trouble,
 * and demands that no step traps the player or costs anything. The fixture's constructor spoils
 * the replies to SOCIAL_CALLS before the game starts. The test then runs its named steps in order;
 * after each it lets time pass, leaves the popups through escape(), and checks isFree() and the
 * Belongings. Later steps build on what earlier ones left, so their order matters.
 */
#include "config/Config.h"
#include "config/RoomsConfig.h"
#include "house/items/ItemsModel.h"
#include "house/parts/PartsModel.h"
#include "social/friends/FriendEvents.h"
#include "social/gifts/GiftEvent.h"
#include "social/gifts/OptionGiftPopup.h"
#include "social/gifts/SelectGiftPopup.h"
#include "social/mails/MailsModel.h"
#include "social/news/NewsEvents.h"
#include "support/SocialHands.h"
#include "ui/info/MailsArea.h"

namespace velmora {
namespace {

// DOWN prepares no reply at all, NONSENSE answers with a body that is not JSON, ODD_DATA with JSON
// of the wrong shapes, and LATE holds the replies back until the test releases them.
enum class Trouble { DOWN, NONSENSE, ODD_DATA, LATE };

// The test ends by requiring a request for each entry, so a call added here also needs a step that
// makes it.
constexpr std::array SOCIAL_CALLS = {CallName::GET_FRIENDS_LIST,   CallName::GET_SUGGEST_FRIENDS,
                                     CallName::ADD_NEW_FRIEND,     CallName::REMOVE_FRIEND,
                                     CallName::ACCEPT_FRIEND,      CallName::VISIT_FRIEND,
                                     CallName::VERIFY_INVITE_CODE, CallName::INVITE_PRIZE,
                                     CallName::GET_MESSAGES,       CallName::REQUEST_GIFT,
                                     CallName::SEND_GIFT,          CallName::ANSWER_GIFT,
                                     CallName::RECIEVE_GIFT,       CallName::OPEN_MAIL};

/// A success whose every field has the wrong shape.
const Json ODD_DATA = {{"friends", 7},         {"suggest", "x"},   {"messages", {{"a", 1}}},
                       {"friend", {1, "<b>"}}, {"isPrize", "yes"}, {"friendUcode", {{"<b>", 1}}}};

/// What a player could lose.
struct Belongings {
  int coin, cash, parts;
  std::size_t stored, placed;

  // Gains pass, since a step may pay the player; a drop in even one of the numbers fails.
  bool noneLessThan(const Belongings& before) const {
    return coin >= before.coin && cash >= before.cash && parts >= before.parts && stored >= before.stored &&
           placed >= before.placed;
  }
};

struct UnreliableServerTest : SocialTest, testing::WithParamInterface<Trouble> {
  UnreliableServerTest() {
    givenSociablePlayer();
    for (const auto path : SOCIAL_CALLS) {
      if (GetParam() == Trouble::NONSENSE) http.reply(std::string(path), "<html>");
      if (GetParam() == Trouble::ODD_DATA) reply(path, ODD_DATA);
      if (GetParam() == Trouble::LATE) http.hold(std::string(path));
    }
  }

  // Parts are summed over every virtual item, so the total shows that some were lost but not
  // which.
  Belongings belongings() const {
    int parts = 0;
    for (const auto& gid : Config::ITEMS().virtualItemList()) parts += model<PartsModel>().getPartsAmount(gid);
    auto& items = model<ItemsModel>();
    return {player().coin(), player().cash(), parts, items.itemsInStorageList().size(),
            items.getItemsByHouseId(RoomsConfig::DEFAULT_HOUSE).size()};
  }
  /// Leaves each popup by its close button, or else by its button; false when one cannot be left.
  bool escape() {
    // The bound of five keeps a popup that reopens whenever it is closed from hanging the test;
    // the result is then false.
    for (int popups = 0; popups < 5 && topPopup() != nullptr; ++popups) {
      if (DisplayObject* close = findNamed("CloseButton", topPopup())) {
        use(close);
      } else if (find<LabelButton>(topPopup()) != nullptr) {
        agree();
      } else {
        return false;
      }
    }
    return topPopup() == nullptr;
  }
  /// Whether a tap reaches the head-up display, rather than something left over it.
  bool isFree() const {
    // Asks the stage what a tap at the centre of the news area would hit. A cover left behind
    // would be the target instead of the area or something inside it.
    const Sprite* news = hud().newsArea.get();
    return news->contains(stage().targetAt(news->globalBounds().center()));
  }
  static NewsData message(const char* type) {
    NewsData data;
    data.merge(messageRecord(1, type, "f1"));
    return data;
  }
};

// A new Trouble value is tested only once it is listed here.
INSTANTIATE_TEST_SUITE_P(, UnreliableServerTest,
                         testing::Values(Trouble::DOWN, Trouble::NONSENSE, Trouble::ODD_DATA, Trouble::LATE));

TEST_P(UnreliableServerTest, EveryStepLeavesAWayOutAndCostsNothing) {
  play();
  // Taken once, so each step is measured against the state before the first one.
  const Belongings before = belongings();
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"friends", [this] { openFriends(); }},
      {"suggestions", [this] { useNamed("RecommendIcon"); }},
      {"friend request",
       [this] {
         useNamed("FindFriendIcon");
         enter(panel().findFriendPanel()->enterIDField.get(), "1234567");
         useText("Send request");
       }},
      {"invite code",
       [this] {
         useNamed("FindFriendIcon");
         enter(panel().findFriendPanel()->enterInviteCodeField.get(), "ABC123");
         useText("Get reward");
       }},
      {"closing the friends", [this] { closeFriends(); }},
      // From here on there is a list, so that what needs one reaches the server.
      {"a list that arrives",
       [this] {
         act([this] { friends().fillFriendsList(Json::array({friendRecord(DEFAULT_FRIEND), friendRecord("f1")})); });
       }},
      {"visit", [this] { visit("f1"); }},
      {"request",
       [this] {
         act([] { Game::popupManager().popup(make<OptionGiftPopup>("9001").get()); });
         settle();
         // Without a selector cell there is nobody to choose, and whatever did open is left to
         // escape().
         if (auto* cell = find<FriendSelectorCell>()) {
           act([cell] { cell->onClick(); });
           agree();
         }
       }},
      {"removal",
       [this] {
         send(CommonMessage::REMOVE_FRIEND, make<FriendEvent>(FriendEvent::REMOVE_FRIEND, "f1"));
         settle();
         agree();
       }},
      {"news", [this] { openNews(); }},
      {"answers",
       [this] {
         send(CommonMessage::ACCEPT_FRIEND_REQUEST,
              make<NewsUnitEvent>(NewsUnitEvent::ACCEPT_INVITE, message("invite")));
         send(CommonMessage::ANSWER_GIFT, make<NewsUnitEvent>(NewsUnitEvent::SEND_GIFT, message("askgift")));
         send(CommonMessage::RECIEVE_GIFT, make<NewsUnitEvent>(NewsUnitEvent::ACCEPT_GIFT, message("givegift")));
       }},
      {"gift",
       [this] {
         send(CommonMessage::SEND_GIFT, make<GiftEvent>(GiftEvent::SEND_GIFT, "f1"));
         settle();
         use(findAll<GiftPageCell>().back());  // the first part, in sight
       }},
      {"prize claim",
       [this] {
         send(CommonMessage::INVITE_PRIZES, make<InviteCodePrizeEvent>(InviteCodePrizeEvent::INVITE_PRIZES, 2, 10));
       }},
      {"mail",
       [this] {
         const Json prizes = {{"coin", 100}, {"item", {{{"gid", "3030"}, {"num", 1}}}}};
         // The mail goes straight into the model, so that this step does not depend on the spoilt
         // GET_MESSAGES.
         act([&] { model<MailsModel>().fill({{{"id", "m1"}, {"content", {{"en_US", "Hi"}}}, {"prizes", prizes}}}); });
         use(hud().mailsArea.get());
         agree();
       }},
      {"home", [this] { send(CommonMessage::GO_HOME); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    settle();
    // Longer than a visit waits for its answer, which is less than 15 seconds.
    skipSeconds(20);
    EXPECT_TRUE(escape() && isFree());
    EXPECT_TRUE(belongings().noneLessThan(before));
  }

  // Under LATE the held replies arrive here, after the player has gone home, and must still open
  // nothing that traps and take nothing away.
  for (const auto path : SOCIAL_CALLS) {
    reply(path, ODD_DATA);
    http.release(std::string(path));
  }
  settle();
  skipSeconds(20);
  EXPECT_TRUE(escape() && isFree());
  EXPECT_TRUE(belongings().noneLessThan(before));
  EXPECT_TRUE(Game::isAtHome() && map().stage() != nullptr);
  // Keeps a step from passing merely because it never reached the server.
  for (const auto path : SOCIAL_CALLS) EXPECT_FALSE(calls(path).empty()) << path;
}

}  // namespace
}  // namespace velmora
