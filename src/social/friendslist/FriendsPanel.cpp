/*
 * Slides the sheet between three heights and switches its pages. Each show method makes its page
 * on first use, puts it under the tab strip in place of the last one and then dispatches a signal,
 * on which the mediator fetches or fills in the data. Pages stay referenced after they are swapped
 * out, so they come back with their content. The buttons have to be added before a page is shown
 * or the suggestions title is fitted, as both work with the tabs.
 */
#include "social/friendslist/FriendsPanel.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "platform/tween/Tween.h"
#include "social/friendslist/FBPlatformPanel.h"
#include "social/friendslist/FindFriendPanel.h"
#include "social/friendslist/FriendsListPanel.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/ButtonFactory.h"
#include "ui/button/SelectButton.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double SLIDE_SECONDS = 0.3;
constexpr double SIDE_MARGIN = 22;
constexpr double TAB_GAP = 7;
constexpr double SELF_ID_WIDTH = 380;
constexpr double SELF_ID_GAP = 16;

}  // namespace

double FriendsPanel::panelWidth() { return Config::DEVICE().width(); }

FriendsPanel::FriendsPanel() {
  const auto background = NineSliceBitmapFactory::getFriendsPanelBG();
  background->setWidth(panelWidth());
  addChild(background.get());
}

void FriendsPanel::open() {
  if (_isOpened) return;
  // Set first so that maximizePanel runs in full; it returns at once for a panel that it takes to
  // be up already.
  minimized = true;
  maximizePanel();
  _isOpened = true;
  // The server hands out the ID; until it has answered there is none to show.
  const std::string& ucode = Config::HOST().ucode();
  if (selfId)
    selfId->setText(ucode.empty() ? Lang::getWord("friendslist", "self_ID_offline")
                                  : Lang::getWord("friendslist", "self_ID", escapeMarkup(ucode)));
  refreshFriendList();
  if (_suggestFriendsPanel) {
    // This has to follow the change of the ID's text above, because the title's room ends where
    // that text begins.
    _suggestFriendsPanel->refresh();
    fitSuggestTitle();
  }
}

void FriendsPanel::minimizePanel() {
  // The exchange makes a repeated call do nothing, so presses on the world do not restart the
  // slide.
  if (!std::exchange(minimized, true)) slideTo(Config::DEVICE().height() - PANEL_TOP);
}

void FriendsPanel::maximizePanel() {
  if (!std::exchange(minimized, false)) return;
  // The slide starts from below the screen. On a screen 1000 high it runs from 1000 to 640, and
  // minimizing then leaves the panel at 910, with just its 90 high tab strip in view.
  setY(Config::DEVICE().height());
  slideTo(Config::DEVICE().height() - PANEL_HEIGHT);
  maxPanelSignal.dispatch();
}

void FriendsPanel::slideTo(double y) {
  // A slide still under way would go on pulling the panel towards its old goal.
  Tween::killTweensOf(this);
  Tween::to(this, SLIDE_SECONDS, {.y = y});
}

void FriendsPanel::addButtons() {
  // The order of these calls is the order of the tabs from left to right, since addTab sets each
  // one beside the last.
  myFriendsButton = share(addTab("MyFriendsIcon", &FriendsPanel::showFriendsList));
  _findFriendButton = share(addTab("FindFriendIcon", &FriendsPanel::showFindFriendPanel));
  _suggestButton = share(addTab("RecommendIcon", &FriendsPanel::showSuggestFriendsPanel));
  _platformButton = share(addTab("ConnectFBIcon", &FriendsPanel::showPlatformPanel));

  _closeButton = ButtonFactory::createCloseButton();
  DisplayUtil::add(_closeButton.get(), this, panelWidth() - SIDE_MARGIN, PANEL_TOP / 2.0, Aligns::RIGHT);
  const auto style = Config::STYLE().labelButton().withRim(Palette::DARK_TEAL).withAlign(TextAlign::RIGHT);
  selfId = GameTextField::createFitted("", style, SELF_ID_WIDTH);
  // The ID hangs on the close button's left side, so the button must be placed first.
  DisplayUtil::addTogether(selfId.get(), _closeButton.get(), -SELF_ID_GAP, 0, Aligns::RIGHT, Aligns::LEFT);
}

SelectButton* FriendsPanel::addTab(std::string_view symbol, void (FriendsPanel::*show)()) {
  const double x = tabs.empty() ? SIDE_MARGIN : DisplayUtil::right(tabs.back().get()) + TAB_GAP;
  SelectButton* tab = tabs.emplace_back(make<SelectButton>(symbol)).get();
  DisplayUtil::add(tab, this, x, PANEL_TOP, Aligns::BOTTOM_LEFT);
  tab->addEventListener(PointerEvent::PRESS, {this, show});
  return tab;
}

SelectButton* FriendsPanel::findFriendButton() const { return _findFriendButton.get(); }

SelectButton* FriendsPanel::suggestButton() const { return _suggestButton.get(); }

SelectButton* FriendsPanel::platformButton() const { return _platformButton.get(); }

AssetButton* FriendsPanel::closeButton() const { return _closeButton.get(); }

void FriendsPanel::showFriendsList() {
  if (!_myFriendsPanel) _myFriendsPanel = make<FriendsListPanel>(FriendCardKind::FRIEND);
  showPage(myFriendsButton.get(), _myFriendsPanel.get());
  // Dispatched last because the mediator answers by filling the page or showing its loading clip,
  // and so needs it to exist.
  showFriendListSignal.dispatch();
}

void FriendsPanel::showFindFriendPanel() {
  if (!_findFriendPanel) _findFriendPanel = make<FindFriendPanel>();
  _findFriendPanel->refresh();
  showPage(_findFriendButton.get(), _findFriendPanel.get());
  showFindFriendPanelSignal.dispatch();
}

void FriendsPanel::showSuggestFriendsPanel() {
  if (!_suggestFriendsPanel) {
    _suggestFriendsPanel = make<FriendsListPanel>(FriendCardKind::SUGGESTION);
    fitSuggestTitle();
  }
  showPage(_suggestButton.get(), _suggestFriendsPanel.get());
  _suggestFriendsPanel->refresh();
  showSuggestPanelSignal.dispatch();
}

void FriendsPanel::showPlatformPanel() {
  if (!platformPanel) platformPanel = make<FBPlatformPanel>();
  showPage(_platformButton.get(), platformPanel.get());
  showInvitePanelSignal.dispatch();
}

// Between the last tab and the player's ID, level with the ID.
void FriendsPanel::fitSuggestTitle() {
  const double left = DisplayUtil::right(tabs.back().get()) + SELF_ID_GAP;
  // The ID is aligned right, so its text begins at the field's right edge less the text's width. A
  // field at 500 that is 380 wide with a text of 200 gives 500 + 380 - 200 - 16 = 664.
  const double right = selfId->x() + selfId->width() - selfId->textWidth() - SELF_ID_GAP;
  // The page stands right under the strip.
  _suggestFriendsPanel->fitTitleInto(Rect::between(left, -PANEL_TOP, right, 0));
}

void FriendsPanel::showPage(const SelectButton* tab, Sprite* page) {
  // The tabs are set even when the page stays, so the pressed one ends up selected in either case.
  for (const auto& each : tabs) each->setSelected(each == tab);
  if (currentPage == page) return;
  removeChild(std::exchange(currentPage, share(page)).get());
  DisplayUtil::add(page, this, 0, PANEL_TOP);
}

FriendsListPanel* FriendsPanel::myFriendsPanel() const { return _myFriendsPanel.get(); }

FriendsListPanel* FriendsPanel::suggestFriendsPanel() const { return _suggestFriendsPanel.get(); }

FindFriendPanel* FriendsPanel::findFriendPanel() const { return _findFriendPanel.get(); }

void FriendsPanel::fillFriendsList(const FriendList& list) {
  // A list that comes before the page exists is dropped without a signal. Nothing is lost, as the
  // mediator fills the page from the model when it is shown.
  if (!list || !_myFriendsPanel) return;
  _myFriendsPanel->fillFriends(list);
  fillCompletedSignal.dispatch();
}

void FriendsPanel::fillSuggestFriends(const FriendList& list) {
  if (list && _suggestFriendsPanel) _suggestFriendsPanel->fillFriends(list);
}

void FriendsPanel::fillFBFriends(std::span<const FBUserData> users) {
  if (platformPanel) platformPanel->fillData(users);
}

void FriendsPanel::refreshFriendList() {
  if (_myFriendsPanel) _myFriendsPanel->refresh();
}

void FriendsPanel::hideEnterInviteCode() {
  if (_findFriendPanel) _findFriendPanel->hideEnterInviteCode();
}

FriendUnit* FriendsPanel::defaultFriend() const {
  return _myFriendsPanel ? _myFriendsPanel->friendsList->defaultFriend() : nullptr;
}

void FriendsPanel::setLocked(bool locked) {
  // Without a friends page there is no card to lock to, so the buttons stay as they are too.
  if (!_myFriendsPanel) return;
  _closeButton->setEnable(!locked);
  // The friends tab is left out, since it leads to the page that the lock keeps open.
  for (SelectButton* tab : {findFriendButton(), suggestButton(), platformButton()}) tab->setEnable(!locked);
  _myFriendsPanel->friendsList->setLockToDefaultFriend(locked);
}

}  // namespace velmora
