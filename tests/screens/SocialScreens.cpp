#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "social/gifts/OptionGiftPopup.h"
#include "support/ScreenTest.h"
#include "support/SocialHands.h"
#include "ui/info/MailsArea.h"

namespace velmora {
namespace {

struct SocialScreens : SocialHands<ScreenTest> {
  void playAsAnn() {
    useStandInServer();
    // The name is chosen before the save is given, so that the save belongs to this profile.
    options.profile.name = "ann";
    givenSociablePlayer();
    play();
  }
  // Sends one request for each ID from 1000001 up, so a count of 6 ends at 1000006. The count must
  // stay below 10, since 10 would give 10000010 with a digit too many. The notices that the
  // requests raise are cleared before the list is refreshed, and settle() lets the replies come
  // in.
  void befriendNeighbours(int count) {
    for (int number = 1; number <= count; ++number) {
      send(CommonMessage::ADD_FRIEND,
           make<FriendEvent>(FriendEvent::ADD_NEW_FRIEND, "", fmt::format("100000{}", number)));
    }
    act([this] {
      Game::popupManager().removeAll();
      friends().refreshFriendsList();
    });
    settle();
  }
};
INSTANTIATE_TEST_SUITE_P(, SocialScreens, ScreenTest::LOCALES, ScreenTest::nameOf);

// A suite of its own, because parameters are instantiated by suite name. It inherits the helpers
// and differs only in its sizes.
struct SocialScreensAtBothSizes : SocialScreens {};
INSTANTIATE_TEST_SUITE_P(, SocialScreensAtBothSizes, ScreenTest::LOCALES_AT_BOTH_SIZES, ScreenTest::nameOf);

TEST_P(SocialScreensAtBothSizes, FriendsPanel) {
  // Each change of the name gives another profile its save. playAsAnn() then switches to the
  // profile that is played.
  for (const char* other : {"bo", "carla", "dev"}) {
    options.profile.name = other;
    givenSave();
  }
  playAsAnn();
  openFriends();
  shoot("friends-none");
  useNamed("RecommendIcon");
  shoot("friends-suggested");
  useNamed("FindFriendIcon");
  shoot("friends-find");
  enter(panel().findFriendPanel()->enterIDField.get(), "1000004");
  use(panel().findFriendPanel()->addFriendButton.get());
  shoot("friends-notice");
  agree();
  // The button is found by its type alone, so another LabelButton added to this panel could be
  // pressed in its place.
  use(find<LabelButton>(panel().findFriendPanel()));
  shoot("friends-invite-code-refused");
  agree();
  useNamed("ConnectFBIcon");
  shoot("friends-facebook");
  send(CommonMessage::PLATFORM_SHARE);
  shoot("friends-share");
  // Friends are added only now, since the first pictures need an empty list.
  befriendNeighbours(6);
  useNamed("MyFriendsIcon");
  shoot("friends");
  useNamed("RemoveFriendIcon", cardOf("neighbour.bruno"));
  shoot("friends-remove");
}

TEST_P(SocialScreens, Visits) {
  playAsAnn();
  openFriends();
  use(cardOf(DEFAULT_FRIEND)->content.get());
  shoot("visit-reward");
  agree();
  closeFriends();
  advanceMs(1000);
  shoot("visit");
  askForCopy(friendsItem("3030"));
  shoot("visit-buy");
  dismiss();

  openFriends();
  useNamed("RecommendIcon");
  closeFriends();
  for (const std::string name : {"vivi", "bruno", "walter", "poppy", "hazel", "luna", "theo"}) {
    visit("neighbour." + name);
    // Twelve equal turns over the middle of a 1280 by 720 screen, so each house is pictured after
    // the same wheel movement.
    for (int turn = 0; turn < 12; ++turn) wheel({640, 360}, -1);
    shoot("visit-" + name);
  }
}

// Without a server, where the player's ID cannot be known yet.
TEST_P(SocialScreensAtBothSizes, Offline) {
  givenSociablePlayer();
  play();
  openFriends();
  agree();
  shoot("friends-offline");
}

TEST_P(SocialScreens, TroubleOnASmallScreen) {
  options.width = 960;
  options.height = 640;
  givenSociablePlayer();
  reply(CallName::LOGIN, {{"ucode", "8292161"}, {"inviteCode", "JM3WHV"}});
  play();
  openFriends();
  shoot("friends-unreachable");
  agree();
  useNamed("ConnectFBIcon");
  shoot("friends-facebook-empty");
  useNamed("FindFriendIcon");
  shoot("friends-find-small");
  replyFriends(1);
  useNamed("MyFriendsIcon");

  const std::string path(CallName::VISIT_FRIEND);
  // The reply is held so that the visit first shows as loading and, 15 seconds later, as failed.
  // It has to be released before the next visit, which is to receive the newer version's reply.
  http.hold(path);
  visit("f1");
  shoot("visit-loading");
  skipSeconds(15);
  shoot("visit-failed");
  http.release(path);
  Json newer = visitReply();
  newer["friend"]["user"]["version"] = "9.0.0";
  reply(path, newer);
  visit("f1");
  shoot("visit-newer-version");
}

TEST_P(SocialScreens, Gifts) {
  playAsAnn();
  // This has to come before any neighbour is befriended, as the picture shows the popup with
  // nobody to ask.
  show(make<OptionGiftPopup>("9001").get());
  shoot("gift-ask-nobody");
  befriendNeighbours(6);
  show(make<OptionGiftPopup>("9006").get());
  settle();
  use(findAll<FriendSelectorCell>().back());
  shoot("gift-ask");
  agree();
  shoot("gift-asked");
  agree();

  openFriends();
  // The same button is used twice: the first use leads to a sent gift, the second one to the
  // limit.
  const auto giftButton = find<LabelButton>(cardOf("neighbour.bruno"));
  use(giftButton);
  shoot("gift-choose");
  use(findAll<PageCellBase>().back());
  shoot("gift-sent");
  agree();
  use(giftButton);
  shoot("gift-limit");
}

TEST_P(SocialScreensAtBothSizes, GiftChooser) {
  playAsAnn();
  befriendNeighbours(1);
  openFriends();
  use(find<LabelButton>(cardOf("neighbour.bruno")));
  shoot("gift-chooser");
}

TEST_P(SocialScreens, News) {
  givenSociablePlayer();
  reply(CallName::LOGIN, {{"message", 2}});
  replyFriends(0);
  play();
  // No reply to GET_MESSAGES has been set yet, so the list is still loading in the picture.
  openNews();
  shoot("news-loading");
  dismiss();

  // The first of each pair is also the picture's name. The empty list is written as Json::array(),
  // because empty braces would make a null.
  const std::vector<std::pair<const char*, Json>> lists = {
      {"news",
       {messageRecord(1, "invite", "Ann", 20), messageRecord(2, "askgift", "Chef Bruno", 4000),
        messageRecord(3, "answergift", "Luna", 90'000), messageRecord(4, "visit", "Bo", 400'000)}},
      {"news-read",
       {messageRecord(1, "accepted", "Hazel", 600), messageRecord(2, "givegift", "Poppy", 7200),
        messageRecord(3, "visit", "Wolfeschlegelsteinhausenbergerdorff", 95'000)}},
      {"news-empty", Json::array()}};
  for (const auto& [name, messages] : lists) {
    // The reply is set before the news opens, and dismiss() closes it so that the next round asks
    // again.
    reply(CallName::GET_MESSAGES, {{"messages", messages}});
    openNews();
    shoot(name);
    dismiss();
  }
}

TEST_P(SocialScreensAtBothSizes, MailAndCamera) {
  playAsAnn();
  use(hud().mailsArea.get());
  shoot("mail");
  agree();
  useNamed("OptionAreaButton");
  useNamed("CameraIcon");
  shoot("camera");
  useNamed("CameraBigIcon");
  shoot("camera-photo");
  useText(Lang::getWord("camera", "email_button_label"));
  shoot("camera-mailed");
}

// The desktop run, which has no album, mail composer or story to post, and whose screen is always the smallest.
TEST_P(SocialScreens, WithoutExtensions) {
  // Set before playAsAnn(), which starts the game.
  options.extensions = false;
  playAsAnn();
  useNamed("OptionAreaButton");
  useNamed("CameraIcon");
  useNamed("CameraBigIcon");
  shoot("desktop-camera-photo");
  useNamed("CloseButtonBig");
  useNamed("CloseButtonBig");
  openFriends();
  useNamed("ConnectFBIcon");
  useText(Lang::getWord("friendslist", "invite"));
  shoot("desktop-share");
  useText(Lang::getWord("social_connect", "share"));
  shoot("desktop-share-unavailable");
}

}  // namespace
}  // namespace velmora
