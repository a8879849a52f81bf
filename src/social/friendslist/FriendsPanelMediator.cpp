/*
 * Connects the panel with the models and the rest of the game. When a page is shown, its signal
 * leads here to a check of what the model already holds, and the page is filled from that or the
 * data is requested. Clicks that bubble up to the panel are sent on as messages, while those that
 * only change the page or the panel's height go straight back to the view.
 */
#include "social/friendslist/FriendsPanelMediator.h"

#include "houseview/world/WorldPart.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "social/friends/FriendsModel.h"
#include "social/friendslist/FindFriendPanel.h"
#include "social/friendslist/FriendsListPanel.h"
#include "social/friendslist/FriendsPanel.h"
#include "social/sharing/PlatformShare.h"
#include "ui/button/AssetButton.h"
#include "ui/info/InfoPart.h"

namespace velmora {

void FriendsPanelMediator::onRegister() {
  // The order matters: listenToInput needs the close button, and the first page must be shown
  // after the listeners are in place, or its signal would go unheard and the page stay empty.
  view->addButtons();
  listenForDataNeeds();
  listenToInput();
  view->showFriendsList();
}

void FriendsPanelMediator::listenForDataNeeds() {
  addSignalListener(view->showFriendListSignal, {this, &FriendsPanelMediator::onFriendsShown});
  addSignalListener(view->showSuggestPanelSignal, {this, &FriendsPanelMediator::onSuggestionsShown});
  addSignalListener(view->showFindFriendPanelSignal, {this, &FriendsPanelMediator::onFindPageShown});
  addSignalListener(view->showInvitePanelSignal, {this, &FriendsPanelMediator::onFacebookShown});
  addSignalListener(friends->refreshFriendsListSignal, {this, &FriendsPanelMediator::showLoading});
  addSignalListener(friends->friendsDataUpdateSignal, {this, &FriendsPanelMediator::fillFriends});
}

void FriendsPanelMediator::listenToInput() {
  relay(FriendListEvent::CLICK_VISITE_FRIEND, CommonMessage::VISIT_FRIEND, FriendEvent::VISIT_FRIEND);
  relay(FriendListEvent::CLICK_ADD_NEW_FRIEND, CommonMessage::ADD_FRIEND, FriendEvent::ADD_NEW_FRIEND);
  relay(FriendListEvent::CLICK_REMOVE_FRIEND, CommonMessage::REMOVE_FRIEND, FriendEvent::REMOVE_FRIEND);
  addEventListener(view, FriendListEvent::CLICK_BLANK_FRIEND_UNIT, {view.get(), &FriendsPanel::showFindFriendPanel});
  addEventListener(view, FriendListEvent::CLICK_SUGGEST_BUTTON, {view.get(), &FriendsPanel::showSuggestFriendsPanel});

  addEventListener(view->closeButton(), PointerEvent::PRESS, {this, [this](PointerEvent& press) {
                                                                // Going on to the panel, the press would maximise it
                                                                // and tell the guides that it has come up.
                                                                press.stopPropagation();
                                                                infoPart->closeFriendsPanel();
                                                              }});
  // This listener stays while the panel is closed, so the panel may change height unseen. That
  // does no harm, because open sets the height afresh.
  addEventListener(world, PointerEvent::PRESS, {view.get(), &FriendsPanel::minimizePanel});
  // A press on a tab comes through here as well, so it also brings a minimized panel up.
  addEventListener(view, PointerEvent::PRESS, {view.get(), &FriendsPanel::maximizePanel});

  bindEventToMessage(view, InviteCodeEvent::GET_INVITE_CODE_REWARD, CommonMessage::GET_INVITE_CODE_REWARD);
  for (const auto type :
       {PlatformShareEvent::SHARE_FB, PlatformShareEvent::SHARE_WEIXIN, PlatformShareEvent::SHARE_QZONE})
    bindEventToMessage(view, type, CommonMessage::PLATFORM_SHARE);
  bindEventToMessage(view, FBFriendEvent::ADD_FB_FRIEND, CommonMessage::ADD_FB_FRIEND);
}

void FriendsPanelMediator::relay(FriendListEvent::Type click, const MessageType<FriendEvent>& message,
                                 EventType<FriendEvent> payloadType) {
  // The message is captured by reference and must outlive the listener, so pass a lasting constant
  // and not a temporary. The payload type is copied.
  addEventListener(view, click, {this, [this, &message, payloadType](const FriendListEvent& event) {
                                   dispatchMessage(message, make<FriendEvent>(payloadType, event.uid, event.ucode));
                                 }});
}

void FriendsPanelMediator::onFriendsShown() {
  // Loading is checked first, so that going back to the tab during a request neither shows an old
  // list nor asks a second time.
  if (friends->isLoadingFriendslist()) {
    showLoading();
  } else if (friends->friendsList()) {
    fillFriends();
  } else {
    friends->refreshFriendsList();
  }
}

void FriendsPanelMediator::onSuggestionsShown() {
  // Once no request is needed, the page is filled even if there are no suggestions; the panel
  // ignores a null list.
  if (friends->hasSuggestFriends() || !friends->needRequestSuggests) {
    view->fillSuggestFriends(friends->suggestFriends());
  } else {
    dispatchMessage(CommonMessage::GET_SUGGEST_FRIENDS);
  }
}

void FriendsPanelMediator::onFindPageShown() {
  FindFriendPanel* page = view->findFriendPanel();
  player->hasInviteCode() ? page->hideEnterInviteCode() : page->showEnterInviteCode();
}

void FriendsPanelMediator::onFacebookShown() {
  // This tests whether there is an answer at all, so an empty one still fills the page and is not
  // requested again.
  if (const auto& users = friends->fbFriendsArray()) {
    view->fillFBFriends(*users);
  } else {
    dispatchMessage(CommonMessage::GET_FB_FRIENDS);
  }
}

// The page is not checked for null: onRegister shows it, and the panel keeps it from then on.
void FriendsPanelMediator::showLoading() { view->myFriendsPanel()->showLoading(); }

void FriendsPanelMediator::fillFriends() { view->fillFriendsList(friends->friendsList()); }

}  // namespace velmora
