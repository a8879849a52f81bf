/*
 * Walks the player through the social features with four guides. Each step method shows a text or
 * an arrow and registers the listener that calls the next one, so control passes from callback to
 * callback. While a guide waits for a card, a visit or an item in need, it first calls
 * `leaveScreen` and takes the turn again when its condition holds. Locks are undone through
 * `turn`, listeners and arrows through `scene`, so a method that starts a new scene must register
 * again whatever it still waits for.
 */
#include "missions/monitors/guide/FriendGuideMonitors.h"

#include "base/popup/PopupManager.h"
#include "houseview/MapEvents.h"
#include "houseview/input/FriendMapControl.h"
#include "houseview/item/CareTip.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "missions/MissionGuideMessage.h"
#include "missions/guides/GuidePopups.h"
#include "platform/display/InputEvents.h"
#include "shell/Game.h"
#include "shell/messages/Messages.h"
#include "social/friends/FriendsModel.h"
#include "social/friendslist/FindFriendPanel.h"
#include "social/friendslist/FriendUnit.h"
#include "social/friendslist/FriendsListPanel.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/button/SelectButton.h"
#include "ui/info/DesignArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/NewsArea.h"
#include "ui/info/SocialLevelArea.h"

namespace velmora {
namespace {

/// Until a page that a press has asked for is there.
constexpr std::chrono::milliseconds PAGE_DELAY{100};
constexpr std::chrono::milliseconds NEWS_TEXT_DELAY{10};

bool isVisiting() { return !Game::isAtHome(); }

}  // namespace

// --- The friends button

void OpenFriendGuideMonitor::announce() {
  closeShop();
  // Other popups, such as the level's, may come first.
  const auto pointOnceShown = [this](TextGuidePopup* box) {
    // The arrow waits until the text has really opened. `prompt` makes a new box each time the
    // text returns after another popup, and each new box gets this listener.
    scene.on(box->displayCompleted, {this, &OpenFriendGuideMonitor::leadToButton});
  };
  prompt("7-1", Place::CENTRE, {this, pointOnceShown});
}

void OpenFriendGuideMonitor::leadToButton() {
  // `std::exchange` answers the old value, so only the first box gets past this line. Later boxes
  // would otherwise add a second arrow and a second press listener to the same scene.
  if (std::exchange(isPointing, true)) return;
  Sprite* button = infoPart->designArea->friendsButton.get();
  focusOn(button, Aligns::TOP_LEFT);
  scene.on(button, PointerEvent::PRESS, {this, &OpenFriendGuideMonitor::nextStep});
}

void OpenFriendGuideMonitor::onCompleted() { messageBus->dispatch(MissionGuideMessage::OPEN_FRIEND_COMPLETED); }

// --- The default friend

FriendsPanel& DefaultFriendGuideMonitor::panel() const { return *infoPart->friendsPanel; }

// While the list is being fetched again, which may fail, its old cards are only hidden.
FriendUnit* DefaultFriendGuideMonitor::shownCard() const {
  // The card counts as shown only if it exists, is on the stage and its list is visible. Callers
  // test for null, and `leadToCard` also compares the pointer to notice a replaced card.
  FriendUnit* card = panel().defaultFriend();
  return card != nullptr && card->stage() != nullptr && panel().myFriendsPanel()->friendsList->visible() ? card
                                                                                                         : nullptr;
}

// `awaitVisit` has to come first, as its `leaveScreen` would clear the frame check that
// `awaitTurn` adds. Both then wait in one scene, so a player who visits a friend unprompted goes
// straight to `welcome`.
void DefaultFriendGuideMonitor::awaitCard() {
  awaitVisit();
  awaitTurn({this, &DefaultFriendGuideMonitor::leadToCard}, [this] { return shownCard() != nullptr; });
}

void DefaultFriendGuideMonitor::leadToCard() {
  infoPart->setEnableAll(false);
  worldPart->setEnabled(false);
  panel().maximizePanel();
  panel().lockToDefaultFriend();
  // Tied to the turn like the locks above, so every way out through `leaveScreen` also unlocks the
  // panel.
  turn.atEnd([this] { panel().unlock(); });

  // The strong reference keeps this card alive during the delay and for the comparison in each
  // frame, even if the panel has already dropped it.
  const Ref<FriendUnit> card = share(shownCard());
  scene.after(SLIDE_DELAY, {this, [this, card] {
                              pointAt(card.get(), Aligns::TOP);
                              prompt("8-1", Place::TOP);
                            }});
  // The press alone does not count the step. `awaitVisit` gives the screen back, and the step is
  // counted once the visit has succeeded.
  scene.on(card.get(), PointerEvent::PRESS, {this, &DefaultFriendGuideMonitor::awaitVisit});
  // A new filling replaces the card, and the strip has buttons that lead to other pages.
  eachFrame({this, [this, card] {
               // This is also true when the list is hidden and `shownCard` answers null.
               // `awaitCard` then releases the locks and waits until a card is back.
               if (shownCard() != card) awaitCard();
             }});
}

void DefaultFriendGuideMonitor::awaitVisit() {
  leaveScreen();
  scene.on(messageBus, CommonMessage::VISIT_FRIEND_SUCCESSED, {this, &DefaultFriendGuideMonitor::welcome});
}

void DefaultFriendGuideMonitor::welcome() {
  // The popup is queued without `adopt`, so it does not belong to the scene. `nextStep` clears the
  // scene right after this and would otherwise close the welcome.
  popupManager->addToQueue(make<NPCGuidePopup>(word("8-2")).get(), {.mask = false});
  nextStep();
}

void DefaultFriendGuideMonitor::onCompleted() { messageBus->dispatch(MissionGuideMessage::DEFAULT_FRIEND_COMPLETED); }

// --- Helping

GuideMissionMonitor::Steps HelpFriendGuideMonitor::initSteps() {
  // The first step only notes that this run began with an arrival. A restart with one step counted
  // enters at `beginVisit` with the flag still false, and the guide then arranges the visit
  // itself.
  return {{this, &HelpFriendGuideMonitor::noteArrival}, {this, &HelpFriendGuideMonitor::beginVisit}};
}

void HelpFriendGuideMonitor::noteArrival() {
  isInFriendsHouse = true;
  nextStep();
}

void HelpFriendGuideMonitor::beginVisit() {
  // Sets up the listeners before anything else. Called after `awaitTurn`, it would clear the
  // waiting frame check along with the old scene.
  awaitMark();
  if (isInFriendsHouse) return infoPart->closeFriendsPanel();
  // A visit closes every popup, and the login, which is answered before the list, may bring the daily reward.
  if (!friends->friendsList()) friends->refreshFriendsList();
  awaitTurn({this, &HelpFriendGuideMonitor::visitDefaultFriend},
            [this] { return friends->friendsList() && popupManager->currentPopup() == nullptr; });
}

void HelpFriendGuideMonitor::visitDefaultFriend() {
  // `awaitTurn` has just cleared the scene and taken the turn. This hands the turn back and
  // listens again before the visit is requested, so that no mark is missed.
  awaitMark();
  closeShop();
  // The player may have gone to a friend unaided while the guide waited, and then needs no second
  // visit.
  if (Game::isAtHome()) messageBus->dispatch(CommonMessage::VISIT_DEFAULT_FRIEND);
}

void HelpFriendGuideMonitor::awaitMark() {
  leaveScreen();
  const auto showsMark = [this] { return isVisiting() && worldPart->friendMap()->firstItemInNeed() != nullptr; };
  // The message only starts the wait. `showsMark` is tested again in each frame, because the
  // player may leave or the item may be cared for before the screen is free.
  const auto onMark = [this, showsMark] { awaitTurn({this, &HelpFriendGuideMonitor::askForHelp}, showsMark); };
  scene.on(messageBus, CommonMessage::ITEM_NEED_CLEAN_HELP, {this, onMark});
  // Help given before the guide has asked for it counts too.
  awaitHelp();
}

void HelpFriendGuideMonitor::askForHelp() {
  infoPart->closeFriendsPanel();
  infoPart->setEnableAll(false);
  allowBuying(false);
  // Buying stays off beyond this scene, until the guide gives up its turn.
  turn.atEnd([this] { allowBuying(true); });

  Map& map = *worldPart->friendMap();
  map.hideItemMenu();
  // `showsMark` held just before this method was called, so an item in need is expected here.
  // Another caller would have to check that first.
  map.moveToItem(*map.firstItemInNeed());
  keepInSight(map.firstItemInNeed()->tip());
  prompt("9-1", Place::TOP);
  // The new scene that `awaitTurn` began has dropped the listener set by `awaitMark`, so it is
  // registered again.
  awaitHelp();
  // A popup that was still open may take the player elsewhere.
  scene.on(&map, Event::REMOVED_FROM_STAGE, {this, &HelpFriendGuideMonitor::awaitMark});
}

void HelpFriendGuideMonitor::awaitHelp() {
  const auto onCare = [this] {
    // Care at home raises the same event, hence the test for a visit. If another guide has the
    // screen, the listener stays and a later act of help can still count.
    if (isVisiting() && takeTurn()) explainSocialLevel();
  };
  scene.on(worldPart, ItemCareEvent::CARE_ITEM, {this, onCare});
}

void HelpFriendGuideMonitor::explainSocialLevel() {
  newScene();
  focusOn(infoPart->socialLevelArea.get(), Aligns::TOP);
  // Built by hand instead of through `explain`, because this text is queued without a block as
  // well as without a mask.
  const auto text = make<TextGuidePopup>(word("9-2"), true, true);
  adopt(text.get(), {this, &HelpFriendGuideMonitor::leadHome});
  popupManager->addToQueue(text.get(), {.mask = false, .block = false});
}

void HelpFriendGuideMonitor::leadHome() {
  // The player can go home while the text is still open. Waiting for `GO_HOME` after that would
  // leave the guide stuck on a step already done.
  if (Game::isAtHome()) return nextStep();
  newScene();
  focusOn(infoPart->designArea->homeButton.get(), Aligns::TOP_LEFT);
  prompt("9-3", Place::CENTRE);
  scene.on(messageBus, CommonMessage::GO_HOME, {this, &HelpFriendGuideMonitor::nextStep});
}

void HelpFriendGuideMonitor::allowBuying(bool allowed) {
  // The control can be null, for instance when the turn ends because the friend's map has gone.
  if (FriendMapControl* control = worldPart->friendMapControl()) control->setEnableFriendBuy(allowed);
}

void HelpFriendGuideMonitor::onCompleted() { messageBus->dispatch(MissionGuideMessage::HELP_FRIEND_COMPLETED); }

// --- The panel's other pages

GuideMissionMonitor::Steps FriendPanelGuideMonitor::initSteps() {
  return {{this, &FriendPanelGuideMonitor::leadToSuggestions}, {this, &FriendPanelGuideMonitor::leadToSearch}};
}

void FriendPanelGuideMonitor::leadToSuggestions() {
  // Both steps call this, since a restart may begin at either one.
  const auto delay = holdPanelOpen();
  leadToTab(panel().suggestButton(), delay, "10-1", {this, &FriendPanelGuideMonitor::explainSuggestions});
}

void FriendPanelGuideMonitor::explainSuggestions() {
  newScene();
  explain("10-3", Place::TOP, advance());
}

void FriendPanelGuideMonitor::leadToSearch() {
  const auto delay = holdPanelOpen();
  leadToTab(panel().findFriendButton(), delay, "10-2", {this, &FriendPanelGuideMonitor::explainCodeField});
}

void FriendPanelGuideMonitor::explainCodeField() {
  newScene();
  // The press is caught on its way down to the tab, before the tab itself reacts, so the search
  // page is not there yet and the arrow has to wait.
  scene.after(PAGE_DELAY, {this, [this] { pointAt(panel().findFriendPanel()->enterIDField.get(), Aligns::TOP); }});
  explain("10-4", Place::TOP, {this, &FriendPanelGuideMonitor::leadToNews});
}

void FriendPanelGuideMonitor::leadToNews() {
  newScene();
  focusOn(infoPart->newsArea.get(), Aligns::BOTTOM);
  scene.after(NEWS_TEXT_DELAY, {this, [this] { prompt("10-5", Place::CENTRE); }});
  scene.on(infoPart->newsArea.get(), PointerEvent::PRESS, {this, &FriendPanelGuideMonitor::leaveScreen});
  // The mission is counted as soon as the news button is shown, while the arrow and the locks stay
  // until the press. A restart in between does not repeat the step.
  completeAndLinger();
}

FriendsPanel& FriendPanelGuideMonitor::panel() const { return *infoPart->friendsPanel; }

std::chrono::milliseconds FriendPanelGuideMonitor::holdPanelOpen() {
  // The first call opens the panel and answers `SLIDE_DELAY`, 400 ms. When the search step follows
  // in the same run, the panel is already up and the answer is 0.
  if (std::exchange(openedPanel, true)) return std::chrono::milliseconds{0};
  closeShop();
  worldPart->setEnabled(false);
  infoPart->setEnableAll(false);
  infoPart->openFriendsPanel();
  panel().maximizePanel();
  // Belongs to the turn, not the scene, so the panel stays open from one step to the next.
  turn.atEnd([this] { infoPart->closeFriendsPanel(); });
  return SLIDE_DELAY;
}

void FriendPanelGuideMonitor::leadToTab(const DisplayObject* tab, std::chrono::milliseconds arrowDelay,
                                        std::string_view key, const Callback<>& onPress) {
  // The text appears at once, while the arrow waits for the panel to come to rest. Meanwhile the
  // filter already stops presses on the panel's other controls.
  prompt(key, Place::TOP);
  scene.after(arrowDelay, {this, [this, tab] { pointAt(tab, Aligns::TOP); }});
  allowOnly(&panel(), tab, onPress);
}

void FriendPanelGuideMonitor::onCompleted() { messageBus->dispatch(MissionGuideMessage::FRIEND_PANEL_COMPLETED); }

}  // namespace velmora
