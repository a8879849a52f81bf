/*
 * Drives a guide through its steps and cleans up after them. The condition's value is the index of
 * the present step: `nextStep` clears the scene, raises the value and calls the step found there.
 * Three lifetimes are nested: `prompting` ends with the scene, the scene ends with each step, and
 * `turn` ends in `leaveScreen`. The shared `guideTurn` decides which guide may lock the screen, so
 * a step should hold it before it disables anything.
 */
#include "missions/monitors/guide/GuideMissionMonitor.h"

#include "base/lang/Lang.h"
#include "base/popup/PopupManager.h"
#include "house/panel/StuffPanel.h"
#include "houseview/world/WorldPart.h"
#include "missions/guides/ArrowMotion.h"
#include "missions/guides/GuidePopups.h"
#include "platform/core/Runtime.h"
#include "platform/display/InputEvents.h"
#include "platform/display/Stage.h"
#include "shell/Game.h"
#include "shell/account/AccountEvents.h"
#include "shell/messages/Messages.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/info/InfoPart.h"
#include "ui/info/MissionArea.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {

void GuideMissionMonitor::watch() {
  steps = initSteps();
  // An `ON_CUE` guide runs its first step without the turn, so that step may only listen until
  // `takeTurn` or `awaitTurn` succeeds.
  if (entrance == Entrance::ON_CUE) return callCurrentStep();
  awaitTurn({this, &GuideMissionMonitor::callCurrentStep}, Game::isAtHome);
}

void GuideMissionMonitor::callCurrentStep() {
  if (isComplete()) return;
  // With two steps, value 0 or 1 picks a step, and value 2 means that all are done and the screen
  // is given back.
  if (condition().value >= std::ssize(steps)) return leaveScreen();
  steps[static_cast<std::size_t>(condition().value)]();
}

void GuideMissionMonitor::nextStep() {
  // The old listeners go before the count, since counting the last step can complete the mission
  // and dispose of the guide.
  newScene();
  countOne();
  callCurrentStep();
}

void GuideMissionMonitor::repeatStep() {
  newScene();
  callCurrentStep();
}

void GuideMissionMonitor::complete() {
  // The mission is completed before `onCompleted` sends its message, so a guide started by that
  // message finds this one finished.
  SingleMissionMonitor::complete();
  onCompleted();
}

void GuideMissionMonitor::completeAndLinger() {
  // Must be set before `countOne`, which can lead to `dispose`. That would otherwise leave the
  // screen and take away the scene that is meant to stay. The guide has to hold the turn here, or
  // `leaveScreen` would not clear the listener below.
  lingers = true;
  // No mission is left to dispose of it.
  turn.on(messageBus, CommonMessage::REPLACE_USERDATA, {this, &GuideMissionMonitor::leaveScreen});
  countOne();
}

void GuideMissionMonitor::dispose() {
  SingleMissionMonitor::dispose();
  if (!lingers) leaveScreen();
}

void GuideMissionMonitor::eachFrame(const Callback<>& action) {
  scene.on(&service<Stage>(), Event::ENTER_FRAME, {this, [action] { action(); }});
}

void GuideMissionMonitor::awaitTurn(const Callback<>& then, std::function<bool()> isReady) {
  const auto check = [this, then, isReady = std::move(isReady)] {
    // `takeTurn` stands last because it claims the screen as a side effect. Tested earlier, it
    // would hold up other guides while this one is not ready.
    if (service<Stage>().isPointerDown() || (isReady && !isReady()) || !takeTurn()) return;
    newScene();
    then();
  };
  eachFrame({this, check});
}

bool GuideMissionMonitor::takeTurn() {
  // Calling this again while holding the turn is harmless and answers true.
  if (!guideTurn->holder) guideTurn->holder = share(this);
  return guideTurn->holder == this;
}

void GuideMissionMonitor::leaveScreen() {
  newScene();
  // A guide without the turn only ends its own scene. Going on would undo the locks of the guide
  // that has the screen.
  if (guideTurn->holder != this) return;
  turn.clear();
  infoPart->setEnableAll(true);
  worldPart->setEnabled(true);
  noticeManager->clear();
  // Comes last, because this reference may be all that still keeps a finished guide alive.
  guideTurn->holder = nullptr;
}

std::string GuideMissionMonitor::word(std::string_view key) const { return Lang::getWord("guide", key); }

// It never joins the queue, where it would hold up every popup that comes after it until the step is done.
void GuideMissionMonitor::prompt(std::string_view key, Place place, const Callback<TextGuidePopup*>& prepare) {
  const auto show = [this, text = word(key), place, prepare] {
    // Runs in each frame. The open box is itself the current popup, so no second one is made; once
    // another popup has replaced it and closed, the next frame builds a new box.
    if (popupManager->currentPopup() != nullptr) return;
    const auto box = make<TextGuidePopup>(text, false, place == Place::TOP);
    // Called before the box opens, so that a listener added here also hears `displayCompleted`.
    prepare(box.get());
    prompting.atEnd([box] { box->close(); });
    popupManager->popup(box.get(), {.mask = false, .block = false});
  };
  scene.atEnd([this] { endPrompt(); });
  // Kept in `prompting`, so that `endPrompt` stops the retries as well as closing the box.
  // Otherwise the text would return in the next frame.
  prompting.on(&service<Stage>(), Event::ENTER_FRAME, {this, show});
  show();
}

void GuideMissionMonitor::explain(std::string_view key, Place place, const Callback<>& then) {
  explain(make<TextGuidePopup>(word(key), true, place == Place::TOP).get(), then);
}

void GuideMissionMonitor::explain(PopupBase* popup, const Callback<>& then) {
  // Listens before queueing, so that the closing cannot be missed.
  adopt(popup, then);
  popupManager->addToQueue(popup, {.mask = false});
}

void GuideMissionMonitor::adopt(PopupBase* popup, const Callback<>& onClosed) {
  scene.on(popup->closed, {this, [onClosed] { onClosed(); }});
  // Also runs for a popup that the player has closed, when the callback begins a new scene.
  // `close` must therefore bear a second call.
  scene.atEnd([shown = share(popup)] { shown->close(); });
}

void GuideMissionMonitor::pointAt(const DisplayObject* target, Aligns side, int offset) {
  scene.atEnd([arrow = noticeManager->arrowTip(side, target, offset)] { arrow->stop(); });
  keepInSight(target);
}

// A target in a panel, such as a friend's card, is in sight while that panel is open.
void GuideMissionMonitor::keepInSight(const DisplayObject* target) {
  // Held weakly, as the target may be destroyed while the scene lasts.
  const auto uncover = [this, target = Weak<DisplayObject>(const_cast<DisplayObject*>(target))] {
    if (!target || target->stage() == nullptr) return;
    const DisplayObject* onTop = service<Stage>().targetAt(target->globalBounds().center());
    // A panel is in the way if it contains what lies at the target's centre but not the target. A
    // friend's card inside the friends panel therefore never closes its own panel.
    const auto covers = [&](const Sprite& panel) { return panel.contains(onTop) && !panel.contains(target.get()); };
    if (covers(*infoPart->friendsPanel)) infoPart->closeFriendsPanel();
    if (covers(*infoPart->stuffPanel)) closeShop();
  };
  eachFrame({this, uncover});
}

void GuideMissionMonitor::pointAt(Point globalPoint, Aligns side, Subscriptions& until) {
  until.atEnd([arrow = noticeManager->arrowTip(side, globalPoint)] { arrow->stop(); });
}

std::vector<Point> GuideMissionMonitor::pressesOnArrow(Aligns side, double shaft) const {
  return noticeManager->arrowPresses(side, shaft);
}

Rect GuideMissionMonitor::sweepOfArrow(Aligns side) const { return noticeManager->arrowSweep(side); }

void GuideMissionMonitor::focusOn(Sprite* control, Aligns side) {
  // Both panels are closed before the arrow is placed, so that the control is not hidden when it
  // is pointed at.
  closeShop();
  infoPart->closeFriendsPanel();
  infoPart->focusElement(control);
  pointAt(control, side);
}

void GuideMissionMonitor::leadToMissions(std::string_view key) {
  focusOn(infoPart->missionArea.get(), Aligns::BOTTOM_RIGHT);
  prompt(key, Place::CENTRE);
  scene.on(infoPart->missionArea.get(), PointerEvent::PRESS, {this, &GuideMissionMonitor::nextStep});
}

void GuideMissionMonitor::allowOnly(Sprite* container, const DisplayObject* control, const Callback<>& onPress) {
  // Works in the capture phase, before the press reaches the control. A matching press travels on,
  // so the control still does its own work. The target must be the control itself; a press that
  // targets one of its children is stopped.
  const auto filter = [control, onPress](PointerEvent& press) {
    press.target() == control ? onPress() : press.stopImmediatePropagation();
  };
  scene.on(container, PointerEvent::PRESS, {this, filter}, {.capture = true});
}

void GuideMissionMonitor::closeShop() {
  if (infoPart->stuffPanel->isOpened()) messageBus->dispatch(CommonMessage::CLOSE_STUFF_PANEL);
}

}  // namespace velmora
