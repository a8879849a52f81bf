/*
 * Wires the social features into a Composition. Each helper takes one area and registers its
 * models with the injector, its commands under the message or signal that starts them, and its
 * views with their mediators. setUpSocial calls the helpers in turn. After that the parts meet
 * only through these mappings: a dispatched message starts its command, and a class that injects a
 * model gets the instance made here. The models mapped here are therefore the shared state between
 * the popups, the commands and the login.
 */
#include "shell/app/features/Features.h"
#include "social/camera/CameraPopup.h"
#include "social/camera/ScreenPhotoSharePopup.h"
#include "social/friends/FriendCommands.h"
#include "social/friends/FriendsModel.h"
#include "social/friends/InviteCodeCommands.h"
#include "social/friendslist/FriendsPanel.h"
#include "social/friendslist/FriendsPanelMediator.h"
#include "social/gifts/FreeGiftLogModel.h"
#include "social/gifts/GiftCommands.h"
#include "social/gifts/OptionGiftPopup.h"
#include "social/gifts/SelectGiftPopup.h"
#include "social/mails/OpenMailPopup.h"
#include "social/news/NewsPopup.h"
#include "social/sharing/PlatformShare.h"
#include "social/visits/FriendBuyCommand.h"
#include "social/visits/FriendCareItemCommand.h"
#include "social/visits/VisitCommands.h"
#include "ui/info/NewsArea.h"

namespace velmora {
namespace {

// The model is made first because one of the commands below hangs on a signal that belongs to this
// very instance.
void setUpFriends(const Composition& game) {
  // Unlike the other saved models it is not filled: every run starts without lists.
  const auto friends = make<FriendsModel>();
  game.injector.mapValue(friends);
  // This command is tied to the model's own signal, while the others in this function answer a
  // message on the bus.
  game.commands.mapSignal<GetFriendsListCommand>(friends->refreshFriendsListSignal);
  game.commands.map<GetSuggestFriendsCommand>(CommonMessage::GET_SUGGEST_FRIENDS);
  game.commands.map<GetFBFriendsCommand>(CommonMessage::GET_FB_FRIENDS);
  game.commands.map<AddFriendCommand>(CommonMessage::ADD_FRIEND);
  game.commands.map<AddFBFriendCommand>(CommonMessage::ADD_FB_FRIEND);
  game.commands.map<RemoveFriendCommand>(CommonMessage::REMOVE_FRIEND);
  game.commands.map<AcceptFriendCommand>(CommonMessage::ACCEPT_FRIEND_REQUEST);
  game.commands.map<GetInviteCodeRewardCommand>(CommonMessage::GET_INVITE_CODE_REWARD);
  // LoginCommand dispatches this message when the player confirms the reward popup for invited
  // friends.
  game.commands.map<InvitePrizesCommand>(CommonMessage::INVITE_PRIZES);
  game.mediators.mapView<FriendsPanel, FriendsPanelMediator>({.autoRemove = false});
}

void setUpVisits(const Composition& game) {
  game.commands.map<VisitFriendCommand>(CommonMessage::VISIT_FRIEND);
  game.commands.map<VisitDefaultFriendCommand>(CommonMessage::VISIT_DEFAULT_FRIEND);
  game.commands.map<GoHomeCommand>(CommonMessage::GO_HOME);
  game.commands.map<FriendCareItemCommand>(CommonMessage::FRIEND_CARE_ITEM);
  game.commands.map<FriendBuyCommand>(CommonMessage::FRIEND_BUY);
}

// The log model is mapped along with the commands and popups of the same area, so that they can
// inject one shared instance.
void setUpGifts(const Composition& game) {
  game.injector.mapValue(make<FreeGiftLogModel>());
  game.commands.map<SendGiftCommand>(CommonMessage::SEND_GIFT);
  game.commands.map<AnswerGiftCommand>(CommonMessage::ANSWER_GIFT);
  game.commands.map<RecieveGiftCommand>(CommonMessage::RECIEVE_GIFT);
  game.mediators.mapView<SelectGiftPopup, SelectGiftPopupMediator>();
  game.mediators.mapView<OptionGiftPopup, OptionGiftPopupMediator>();
}

void setUpMailsAndNews(const Composition& game) {
  // The foreground commands, InitGameCommand and LoginCommand all inject this model, so mails that
  // one of them fills in are seen by the others.
  game.injector.mapValue(make<MailsModel>());
  // LoginCommand puts the count of new messages from its reply into this model.
  game.injector.mapValue(make<NewsModel>());
  game.commands.map<OpenMailsCommand>(CommonMessage::OPEN_MAILS);
  game.commands.map<OpenNewsCommand>(CommonMessage::OPEN_NEWS_POPUP);
  game.mediators.mapView<OpenMailPopup, OpenMailPopupMediator>();
  game.mediators.mapView<NewsPopup, NewsPopupMediator>();
  // The area is mapped with autoRemove off, unlike the two popups above, which keep the default.
  game.mediators.mapView<NewsArea, NewsAreaMediator>({.autoRemove = false});
}

void setUpSharing(const Composition& game) {
  game.commands.map<PlatformShareCommand>(CommonMessage::PLATFORM_SHARE);
  game.mediators.mapView<CameraPopup, CameraPopupMediator>();
  game.mediators.mapView<ScreenPhotoSharePopup, ScreenPhotoSharePopupMediator>();
}

}  // namespace

// The helpers don't use each other's results, but a new one has to be called here, as nothing else
// in this namespace block reaches it.
void setUpSocial(const Composition& game) {
  setUpFriends(game);
  setUpVisits(game);
  setUpGifts(game);
  setUpMailsAndNews(game);
  setUpSharing(game);
}

}  // namespace velmora
