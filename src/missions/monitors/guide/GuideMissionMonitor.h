// The base of the tutorial's guides. A guide is a list of steps, and its condition counts those that are done, so a
// restart resumes at the first that is not. A guide only says what to show and what to wait for; the tidying is here.
//
// Texts, arrows, filters and listeners belong to the present `scene`, which ends with the step or when the next scene
// begins. Locks belong to the guide's turn on the screen, which only one guide has at a time: two that locked different
// things at once could leave the player nothing to press.
#pragma once

#include <chrono>

#include "base/layout/Aligns.h"
#include "missions/guides/ArrowMotion.h"
#include "missions/monitors/MissionMonitorBase.h"
#include "platform/display/Geometry.h"

namespace velmora {

class DisplayObject;
class GuideMissionMonitor;
class InfoPart;
class NoticeTipManager;
class PopupBase;
class PopupManager;
class Sprite;
class TextGuidePopup;
class WorldPart;

/// Whose turn it is. It keeps the guide alive, whose last scene may outlast its mission.
class GuideTurn final : public Object {
 public:
  Ref<GuideMissionMonitor> holder;
};

class GuideMissionMonitor : public SingleMissionMonitor {
 public:
  void dispose() override;

 protected:
  using Steps = std::vector<Callback<>>;

  /// A guide either takes its turn before its first step, or lets that step wait for a cue and take it then.
  enum class Entrance { AT_ONCE, ON_CUE };
  enum class Place { CENTRE, TOP };

  /// How long a panel takes to slide up and come to rest.
  static constexpr std::chrono::milliseconds SLIDE_DELAY{400};

  explicit GuideMissionMonitor(Entrance entrance) : entrance(entrance) {}

  virtual Steps initSteps() = 0;
  /// What follows from the guide, once its mission is completed.
  virtual void onCompleted() {}

  // --- Moving on
  void nextStep();
  void repeatStep();
  Callback<> advance() { return {this, &GuideMissionMonitor::nextStep}; }
  void newScene() { scene.clear(); }
  /// For as long as the scene lasts.
  void eachFrame(const Callback<>& action);
  /// Completes the guide, but leaves its scene and its locks until `leaveScreen`.
  void completeAndLinger();

  // --- The turn
  /// Calls back in the first frame in which the screen is free, no finger is down and `isReady` holds. That is never
  /// at once: a guide is often woken in the middle of a command, whose view it must not change.
  void awaitTurn(const Callback<>& then, std::function<bool()> isReady = {});
  /// False when another guide has it.
  bool takeTurn();
  /// Ends the scene, gives the head-up display and the map back, and lets other guides have their turn.
  void leaveScreen();

  // --- Showing. Popups wait for those that are open or queued.
  std::string word(std::string_view key) const;
  /// A text without a button, under which the game stays usable. It gives way to any other popup and returns after it,
  /// so that a locked screen always says what it waits for. `prepare` gets each new box before it opens.
  void prompt(std::string_view key, Place place, const Callback<TextGuidePopup*>& prepare = {});
  /// Takes the text away before its scene ends.
  void endPrompt() { prompting.clear(); }
  /// A text with a Next button, which is all that reacts until it closes.
  void explain(std::string_view key, Place place, const Callback<>& then);
  void explain(PopupBase* popup, const Callback<>& then);
  /// Makes the popup part of the scene, however it is shown.
  void adopt(PopupBase* popup, const Callback<>& onClosed = {});
  /// Also keeps the target in sight.
  void pointAt(const DisplayObject* target, Aligns side, int offset = ArrowMotion::INSET);
  /// For as long as the scene lasts, closes the friends panel or the shop when it comes over the target that the step
  /// asks the player to tap, as the reward of a connection opens the friends panel by itself.
  void keepInSight(const DisplayObject* target);
  /// Points at a place of the screen, such as a spot on the floor, until `until` ends.
  void pointAt(Point globalPoint, Aligns side, Subscriptions& until);
  /// Where, from the point at which such an arrow comes to rest, a player may press on it (`ArrowMotion::pressesOn`).
  std::vector<Point> pressesOnArrow(Aligns side, double shaft) const;
  /// What such an arrow covers on its swing (`ArrowMotion::sweptOn`).
  Rect sweepOfArrow(Aligns side) const;
  /// Dims the rest of the head-up display, and closes any panel that would hide the control.
  void focusOn(Sprite* control, Aligns side);
  /// The step with which several guides end.
  void leadToMissions(std::string_view key);
  /// Stops every press in the container but one on the control, which also calls back.
  void allowOnly(Sprite* container, const DisplayObject* control, const Callback<>& onPress);
  void closeShop();

  Inject<PopupManager> popupManager{this};
  Inject<InfoPart> infoPart{this};
  Inject<WorldPart> worldPart{this};
  Subscriptions scene;
  /// What is undone when the guide leaves the screen.
  Subscriptions turn;

 private:
  void watch() final;
  void complete() final;
  void callCurrentStep();

  Inject<NoticeTipManager> noticeManager{this};
  Inject<GuideTurn> guideTurn{this};
  Subscriptions prompting;
  Entrance entrance;
  Steps steps;
  bool lingers = false;
};

}  // namespace velmora
