/*
 * Builds its areas once and then switches modes by adding and removing those same objects, so an
 * area that is off the display keeps its place and state. Going on a visit, going home and opening
 * the shop clear the display before they add their set. Closing a panel adds a set to what is
 * already there. The isOpened() state of the two panels is kept apart from their being children,
 * and it decides what has to be brought back. The guides' methods and controlBounds() all work
 * through the one list from elements().
 */
#include "ui/info/InfoPart.h"

#include "house/panel/StuffPanel.h"
#include "shell/Game.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/info/DesignArea.h"
#include "ui/info/FriendArea.h"
#include "ui/info/HomeValueArea.h"
#include "ui/info/InfoPartLayout.h"
#include "ui/info/JobsArea.h"
#include "ui/info/LevelArea.h"
#include "ui/info/MailsArea.h"
#include "ui/info/MissionArea.h"
#include "ui/info/MoneyArea.h"
#include "ui/info/NewsArea.h"
#include "ui/info/OptionArea.h"
#include "ui/info/SocialLevelArea.h"
#include "ui/info/VIPArea.h"

namespace velmora {
namespace {

constexpr double DIMMED_ALPHA = 0.5;

void setEnable(Sprite* element, bool enabled) {
  element->setInteractive(enabled);
  // Enabling sets full opacity, whatever the alpha was before.
  element->setAlpha(enabled ? 1 : DIMMED_ALPHA);
}

/// The stage box of what is drawn of the object: hidden children, which count in its measures, count nothing here.
Rect visibleBounds(const DisplayObject& object) {
  if (!object.visible()) return {};
  // An object off the stage reaches the cast as null, so it is measured by globalBounds(), like a
  // bitmap or a sprite without children.
  const auto* sprite = dynamic_cast<const Sprite*>(object.stage() != nullptr ? &object : nullptr);
  if (sprite == nullptr || sprite->numChildren() == 0) return object.globalBounds();
  // The qualified call measures the sprite's own drawing alone. Its children come in only through
  // the loop below, where hidden ones drop out.
  Rect all = sprite->globalMatrix().apply(sprite->Shape::localBounds());
  for (const auto& child : sprite->children()) all = all.united(visibleBounds(*child));
  return all;
}

// A control can be visible itself and still not be seen: one hidden ancestor is enough, and an
// area that is not in the current mode has no stage.
bool isShown(const DisplayObject& object) {
  if (object.stage() == nullptr) return false;
  for (const DisplayObject* each = &object; each != nullptr; each = each->parent()) {
    if (!each->visible()) return false;
  }
  return true;
}

}  // namespace

InfoPart::InfoPart()
    : missionArea(make<MissionArea>()),
      levelArea(make<LevelArea>()),
      moneyArea(make<MoneyArea>()),
      homeValueArea(make<HomeValueArea>()),
      jobsArea(make<JobsArea>()),
      optionArea(make<OptionArea>()),
      designArea(make<DesignArea>()),
      stuffPanel(addNew<StuffPanel>()),
      friendsPanel(make<FriendsPanel>()),
      mailsArea(make<MailsArea>()),
      vipArea(make<VIPArea>()),
      newsArea(make<NewsArea>()),
      friendsArea(make<FriendArea>()),
      socialLevelArea(make<SocialLevelArea>()) {
  // addNew has already made this panel a child, so it must be hidden until the shop is opened.
  stuffPanel->setVisible(false);
  lockFriendlist();
  // Places the areas of both modes now, so that a later switch only has to add them. It reads the
  // width of some areas, which must therefore be built first.
  InfoPartLayoutFactory::createLayout()->layout(*this);
  showNormalMode();
}

Point InfoPart::coinIconPoint() const { return moneyArea->coinIconPoint(); }

Point InfoPart::cashIconPoint() const { return moneyArea->cashIconPoint(); }

// The position is in this part's coordinates, so this part converts it, which also works while the
// area is not a child.
Point InfoPart::homeValueIconPoint() const { return localToGlobal(homeValueArea->position()); }

Point InfoPart::expIconPoint() const { return localToGlobal(levelArea->position()); }

void InfoPart::show(std::initializer_list<DisplayObject*> areas) {
  for (DisplayObject* area : areas) addChild(area);
}

void InfoPart::showNormalMode() {
  show({vipArea.get(), missionArea.get(), levelArea.get(), moneyArea.get(), homeValueArea.get(), jobsArea.get(),
        optionArea.get(), designArea.get(), mailsArea.get(), newsArea.get()});
}

void InfoPart::showVisitMode() {
  show({designArea.get(), friendsArea.get(), socialLevelArea.get(), levelArea.get(), moneyArea.get(),
        homeValueArea.get()});
}

void InfoPart::goVisit(const FriendCard& visited, bool isFriend) {
  hideAll();
  showVisitMode();
  designArea->switchToVisitMode();
  friendsArea->setFriendData(visited);
  friendsArea->setIsFriend(isFriend);
  // hideAll() took the friends panel off the display without closing it, so an open one is put
  // back here.
  if (!friendsPanel->isOpened()) return;
  showFriendsPanel();
  friendsPanel->minimizePanel();
}

void InfoPart::goHome() {
  hideAll();
  // Removing the panel is not enough: if it still counted as open, the guard in openFriendsPanel()
  // would ignore the next request.
  friendsPanel->close();
  showNormalMode();
  designArea->switchToHomeMode();
}

void InfoPart::openStuffPanel() {
  if (stuffPanel->isOpened()) return;
  hideAll();
  friendsPanel->close();
  show({moneyArea.get(), stuffPanel.get(), missionArea.get()});
  stuffPanel->open();
}

void InfoPart::closeStuffPanel() {
  if (!stuffPanel->isOpened()) return;
  removeChild(stuffPanel.get());
  showNormalMode();
  stuffPanel->close();
  // The friends panel may have been opened over the shop. showNormalMode() has just put back the
  // option and design areas, whose place it takes, so they have to go again.
  if (friendsPanel->isOpened()) showFriendsPanel();
}

void InfoPart::openFriendsPanel() {
  if (friendsPanel->isOpened()) return;
  showFriendsPanel();
  friendsPanel->open();
}

void InfoPart::showFriendsPanel() {
  removeChild(optionArea.get());
  removeChild(designArea.get());
  addChild(friendsPanel.get());
}

void InfoPart::closeFriendsPanel() {
  if (!friendsPanel->isOpened()) return;
  removeChild(friendsPanel.get());
  friendsPanel->close();
  // On a visit the visit set comes back, and at home the normal one. With the shop open at home
  // nothing is added, because the shop keeps its own smaller set.
  if (!Game::isAtHome()) {
    showVisitMode();
  } else if (!stuffPanel->isOpened()) {
    showNormalMode();
  }
}

// The design area is listed by its three buttons, so that a guide can focus one of them while the
// other two stay dimmed.
std::vector<Sprite*> InfoPart::elements() const {
  return {missionArea.get(),
          levelArea.get(),
          moneyArea.get(),
          homeValueArea.get(),
          jobsArea.get(),
          mailsArea.get(),
          optionArea.get(),
          designArea->designButton.get(),
          designArea->friendsButton.get(),
          designArea->homeButton.get(),
          newsArea.get(),
          socialLevelArea.get(),
          friendsArea.get(),
          vipArea.get()};
}

std::vector<Rect> InfoPart::controlBounds() const {
  std::vector<Rect> bounds;
  for (const Sprite* element : elements()) {
    if (!isShown(*element)) continue;
    if (const Rect box = visibleBounds(*element); !box.empty()) bounds.push_back(box);
  }
  return bounds;
}

void InfoPart::setEnableAll(bool enabled) {
  for (Sprite* element : elements()) setEnable(element, enabled);
}

void InfoPart::focusElement(Sprite* element) {
  // Everything is disabled first, since the element is usually in the list itself and would
  // otherwise be dimmed again. It must not be null.
  setEnableAll(false);
  setEnable(element, true);
}

void InfoPart::setInputOfAll(bool enabled) {
  for (Sprite* element : elements()) element->setInteractive(enabled);
}

void InfoPart::showMailsIcon() { mailsArea->show(); }

void InfoPart::lockFriendlist() {
  // Visibility is separate from the mode: showNormalMode() adds the news area even while it is
  // locked, but it stays unseen.
  newsArea->setVisible(false);
  designArea->lockFriendButton();
}

void InfoPart::unlockFriendlist() {
  newsArea->setVisible(true);
  designArea->unlockFriendButton();
}

}  // namespace velmora
