/*
 * Waits for a popup or a panel to open and then adds one explanation. `awaitCue` is the single
 * step and only listens; the handler takes the turn when the cue comes. If it cannot, it returns
 * with the scene untouched, so the listener stays for the next opening. Popup hints are counted
 * when their text closes, panel hints as soon as they begin, lingering until the text is closed.
 */
#include "missions/monitors/guide/HintGuideMonitors.h"

#include "base/lang/Lang.h"
#include "base/popup/PopupManager.h"
#include "house/panel/ItemUnit.h"
#include "house/panel/StuffPanel.h"
#include "missions/MissionGuideMessage.h"
#include "missions/MissionsModel.h"
#include "missions/guides/GuidePopups.h"
#include "social/friends/FriendsModel.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/info/InfoPart.h"

namespace velmora {
namespace {

/// Reserved for a mission that explains the jobs itself.
constexpr int JOBS_MISSION = 13;

}  // namespace

void HintGuideMonitor::explainPopup(const std::string& text) {
  // Tested before `newScene`, which removes the listener for the cue.
  if (!takeTurn()) return;
  newScene();
  const auto popup = make<TextGuidePopup>(text);
  adopt(popup.get(), advance());
  popupManager->addToStack(popup.get());
}

void JobsAreaGuideMonitor::awaitCue() {
  const auto onShown = [this] {
    // Checked at each showing, because the mission's state can change while this guide waits.
    if (missionsModel->isMissionActive(JOBS_MISSION) || missionsModel->isMissionComplete(JOBS_MISSION)) return;
    explainPopup(Lang::getWord("jobs", "jobs_guide"));
  };
  scene.on(messageBus, MissionGuideMessage::JOBS_POPUP_SHOW_COMPLETED, {this, onShown});
}

void NPCSettingGuideMonitor::awaitCue() {
  scene.on(messageBus, MissionGuideMessage::NPC_SETTING_SHOW, {this, [this] { explainPopup(word("6-1")); }});
}

void CombinationItemGuideMonitor::awaitCue() {
  scene.on(infoPart->stuffPanel->maxPanelSignal, {this, &CombinationItemGuideMonitor::showBed});
}

void CombinationItemGuideMonitor::showBed() {
  if (!takeTurn()) return;
  newScene();
  const Weak<ItemUnit> card = infoPart->stuffPanel->switchToBuildItem();
  // The name is noted now and compared after the delay, so the arrow never points at a card that
  // has been reused. Without a matching card the text is shown alone.
  const auto explainCard = [this, card, gid = card ? card->name() : ""] {
    // Whoever opened the shop may have switched the tab since, which reuses the card for another item.
    if (card && card->stage() != nullptr && card->name() == gid) pointAt(card.get(), Aligns::TOP);
    explain("11-1", Place::TOP, {this, &CombinationItemGuideMonitor::leaveScreen});
  };
  scene.after(SLIDE_DELAY, {this, explainCard});
  // Counted before the delayed text appears. The timer survives because a lingering guide keeps
  // its scene.
  completeAndLinger();
}

void FreeGiftGuideMonitor::awaitCue() {
  // Needed when `onAnswered` calls this again: it removes the listeners for the answer, including
  // extras from repeated openings.
  newScene();
  scene.on(infoPart->friendsPanel->maxPanelSignal, {this, &FreeGiftGuideMonitor::onPanelRising});
}

void FreeGiftGuideMonitor::onPanelRising() {
  if (friends->friendsList()) return checkFriends();
  const auto onAnswered = [this] {
    awaitCue();
    // The panel may have been closed before the answer came. The cue is already set again, so the
    // next opening is checked instead.
    if (infoPart->friendsPanel->isOpened()) checkFriends();
  };
  scene.on(friends->friendsDataUpdateSignal, {this, onAnswered});
}

void FreeGiftGuideMonitor::checkFriends() {
  const auto list = friends->friendsList();
  // A list with one entry is not enough, two are. The turn is asked for last, so a short list
  // never claims the screen.
  if (!list || list->size() <= 1 || !takeTurn()) return;
  newScene();
  closeShop();
  infoPart->friendsPanel->showFriendsList();
  explain("12-1", Place::TOP, {this, &FreeGiftGuideMonitor::leaveScreen});
  completeAndLinger();
}

}  // namespace velmora
