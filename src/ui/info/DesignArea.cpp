/*
 * Lays out the friends button and, beside it, one spot shared by the shop and home buttons.
 * `showHomeButton` makes exactly one of those two visible. Clicks leave as `InfoPartEvent`s,
 * except that a disabled friends button opens an explanation instead.
 */
#include "ui/info/DesignArea.h"

#include "base/lang/Lang.h"
#include "base/popup/PopupManager.h"
#include "shell/Game.h"
#include "shell/native/GAUtil.h"
#include "ui/info/InfoPartEvent.h"
#include "ui/info/InfoPartLayout.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace {

constexpr double BUTTON_GAP = 30;

}  // namespace

void FriendsAreaButton::setEnable(bool enable) {
  // A guide may have switched its input off, which is not this flag's to change.
  const bool takesInput = inputEnabled();
  // The base class sets input along with the look, so the earlier input state is put back
  // afterwards.
  AssetButton::setEnable(enable);
  setInputEnabled(takesInput);
}

DesignArea::DesignArea()
    : friendsButton(addNew<FriendsAreaButton>()),
      designButton(addNew<AssetButton>("ShopIcon")),
      homeButton(addNew<AssetButton>("HomeIcon")) {
  // A friends button 70 wide and a factor of 1 would put the shop at 70 + 30 = 100.
  designButton->setX((friendsButton->width() + BUTTON_GAP) * InfoPartLayoutAndroid::innerOffsetFactor());
  homeButton->setX(designButton->x());
  switchToHomeMode();

  friendsButton->addEventListener(PointerEvent::CLICK, {this, &DesignArea::onFriendsClicked});
  designButton->addEventListener(PointerEvent::CLICK, {this, &DesignArea::onShopClicked});
  homeButton->addEventListener(PointerEvent::CLICK, {this, [this] { emit(InfoPartEvent::CLICK_HOME_BUTTON); }});
}

void DesignArea::showHomeButton(bool shown) {
  designButton->setVisible(!shown);
  homeButton->setVisible(shown);
}

void DesignArea::onFriendsClicked() {
  // Clicks get here in the disabled state too, because `FriendsAreaButton` leaves its input as it
  // was.
  if (friendsButton->enable()) {
    emit(InfoPartEvent::CLICK_FRIENDS_BUTTON);
    return;
  }
  Game::popupManager().popup(make<MessagePopup>(Lang::getWord("friendslist", "friendslist_disable"),
                                                MessageOptions{.hasCancel = false, .width = 550})
                                 .get());
}

void DesignArea::onShopClicked() {
  emit(InfoPartEvent::CLICK_DESIGN_BUTTON);
  GAUtil::logClick("shop");
}

}  // namespace velmora
