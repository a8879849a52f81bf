/*
 * Stands between the display and the rest of the game. On registering it hands the player to the
 * money and home value areas, binds some presses directly to messages and gives the others to
 * handlers of its own. Those handlers dispatch a message, open a popup or act on the view or the
 * map. Presses from deep inside an area are caught on the view as bubbling events, while plain
 * clicks are listened for on the area concerned.
 */
#include "ui/info/InfoPartMediator.h"

#include "base/controls/SoundManager.h"
#include "base/popup/PopupManager.h"
#include "economy/vip/VIPPopup.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/world/WorldPart.h"
#include "missions/popups/MissionsPopup.h"
#include "shell/account/AccountPopups.h"
#include "shell/messages/Messages.h"
#include "shell/native/GAUtil.h"
#include "shell/player/PlayerModel.h"
#include "shell/settings/SettingPopup.h"
#include "social/camera/CameraPopup.h"
#include "social/friends/FriendEvents.h"
#include "social/friendslist/FriendAreaEvent.h"
#include "social/gifts/GiftEvent.h"
#include "ui/asset/SoundName.h"
#include "ui/info/HomeValueArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/InfoPartEvent.h"
#include "ui/info/MailsArea.h"
#include "ui/info/MoneyArea.h"
#include "ui/info/NewsArea.h"
#include "ui/info/VIPArea.h"

namespace velmora {

void InfoPartMediator::onRegister() {
  view->moneyArea->fillModel(player);
  view->homeValueArea->fillModel(player);
  bindMessages();
  addHandlers();
  // The signals below report only later changes, so the starting state has to be set by hand.
  showFirstPayOffer();
  // The first pack ends the offer in the event that credits it.
  addSignalListener(player->coinChanged, {this, &InfoPartMediator::showFirstPayOffer});
  addSignalListener(player->cashChanged, {this, &InfoPartMediator::showFirstPayOffer});
}

// The badge follows firstPay(). If the money area made no badge, the call changes nothing.
void InfoPartMediator::showFirstPayOffer() { view->moneyArea->setDoubleVisible(player->firstPay()); }

void InfoPartMediator::bindMessages() {
  // Both bars lead to the one currency shop.
  bindEventToMessage(view, InfoPartEvent::CLICK_COIN_BUTTON, MoneyAreaMessage::COIN_BUTTON_CLICK);
  bindEventToMessage(view, InfoPartEvent::CLICK_CASH_BUTTON, MoneyAreaMessage::COIN_BUTTON_CLICK);
  bindEventToMessage(view, InfoPartEvent::CLICK_DESIGN_BUTTON, MoneyAreaMessage::DESIGN_BUTTON_CLICK);
  bindEventToMessage(view, GiftEvent::SEND_GIFT, CommonMessage::SEND_GIFT);
  // Listens on the news area itself, because a plain click carries no hint of its source: on the
  // whole view, a click on any control could open the news.
  bindEventToMessage(view->newsArea.get(), PointerEvent::CLICK, CommonMessage::OPEN_NEWS_POPUP);
}

// Takes the presses that need more than a fixed message, along with a few that are merely passed
// on. The mail and VIP icons report plain clicks, so they too are listened to directly.
void InfoPartMediator::addHandlers() {
  addEventListener(view, InfoPartEvent::CLICK_HOME_BUTTON, {this, &InfoPartMediator::goHome});
  addEventListener(view, InfoPartEvent::CLICK_FRIENDS_BUTTON, {this, &InfoPartMediator::openFriends});
  addEventListener(view, InfoPartEvent::CLICK_MISSION_AREA, {this, &InfoPartMediator::openMissions});
  addEventListener(view, OptionAreaEvent::SHOW_WALL, {this, &InfoPartMediator::showWalls});
  addEventListener(view, OptionAreaEvent::HIDE_WALL, {this, &InfoPartMediator::hideWalls});
  addEventListener(view, OptionAreaEvent::TAKE_PHOTO, {this, &InfoPartMediator::openCamera});
  addEventListener(view, OptionAreaEvent::SETTING, {this, &InfoPartMediator::openSettings});
  addEventListener(view, FriendAreaEvent::CLICK_FRIENDAREA_ADDFRIEND, {this, &InfoPartMediator::addFriend});
  addEventListener(view->mailsArea.get(), PointerEvent::CLICK, {this, &InfoPartMediator::openMails});
  addEventListener(view->vipArea.get(), PointerEvent::CLICK, {this, &InfoPartMediator::openVIP});
}

void InfoPartMediator::goHome() { dispatchMessage(CommonMessage::GO_HOME); }

void InfoPartMediator::openMails() { dispatchMessage(CommonMessage::OPEN_MAILS); }

// The temporary Ref lasts until the end of the statement, so the raw pointer is valid for the
// whole call to popup().
void InfoPartMediator::openVIP() { popupManager->popup(make<VIPPopup>().get()); }

void InfoPartMediator::addFriend(const FriendAreaEvent& event) {
  // The area's event is repacked as a FriendEvent with the same uid and ucode, which the message
  // carries to its receivers.
  dispatchMessage(CommonMessage::ADD_FRIEND, make<FriendEvent>(FriendEvent::ADD_NEW_FRIEND, event.uid, event.ucode));
}

void InfoPartMediator::openFriends() {
  // The friends panel opens only for a connected player. Others get the popup for connecting, and
  // the display stays as it is.
  if (player->hasConnected()) {
    view->openFriendsPanel();
  } else {
    popupManager->popup(make<ConnectSocialPopup>().get());
  }
}

void InfoPartMediator::openMissions() {
  popupManager->popup(make<MissionsPopup>().get());
  GAUtil::logClick("task");
}

void InfoPartMediator::setWallsHidden(bool hidden) {
  soundManager->playSound(SoundName::CHANGE_WALL);
  // The map is asked for at every press and not kept, so the switch acts on whichever map is
  // current at that moment.
  RoomManager& rooms = world->currentMap().roomManager();
  // The room manager gets the choice as a state, besides the call that hides or shows the walls
  // now. Both must agree, so they are set from the same argument.
  rooms.setIsWallHide(hidden);
  if (hidden) {
    rooms.hideWalls();
  } else {
    rooms.showWalls();
  }
  GAUtil::logClick("wall");
}

void InfoPartMediator::openCamera() {
  CameraPopup::show();
  GAUtil::logClick("camera");
}

void InfoPartMediator::openSettings() {
  soundManager->playSound(SoundName::SHOW_POPUP);
  popupManager->popup(make<SettingPopup>(settings->settingData()).get());
  GAUtil::logClick("setting");
}

}  // namespace velmora
