// The mediators of the jobs button and of the three job popups.
#pragma once

#include "base/framework/MediatorBase.h"
#include "platform/core/Event.h"

namespace velmora {

class ArrowMotion;
class DisplayObject;
class DoingJobPopup;
class FinishJobPopup;
class GuideManager;
class JobEvent;
class JobStatusPopup;
class JobsArea;
class JobsModel;
class JobsPopup;
class PlayerModel;
class PopupBase;

/// Shows the job's progress on the button, and opens the popup that fits the job's state.
class JobsAreaMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void showCountDown();
  void openPopup();

  Inject<JobsArea> view{this};
  Inject<JobsModel> jobs{this};
  Inject<PlayerModel> player{this};
};

class JobPopupMediatorBase : public MediatorBase {
 public:
  void onRemove() override;

 protected:
  /// On that event, closes the popup and only then has the action carried out: by then this mediator hears nothing.
  void relayAction(PopupBase* popup, EventType<JobEvent> action);
  void pointAt(const DisplayObject* button);
  void applyGuideMode(JobStatusPopup& popup);

  Inject<JobsModel> jobs{this};

 private:
  Inject<GuideManager> guides{this};
  Ref<ArrowMotion> arrow;
};

class JobsPopupMediator final : public JobPopupMediatorBase {
 public:
  void onRegister() override;

 private:
  void announceShown();

  Inject<JobsPopup> view{this};
};

class DoingJobPopupMediator final : public JobPopupMediatorBase {
 public:
  void onRegister() override;

 private:
  void showTime();
  void moveOnToFinish();

  Inject<DoingJobPopup> view{this};
};

class FinishJobPopupMediator final : public JobPopupMediatorBase {
 public:
  void onRegister() override;

 private:
  Inject<FinishJobPopup> view{this};
};

}  // namespace velmora
