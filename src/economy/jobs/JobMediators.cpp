/*
 * Connects the jobs model with the jobs button and the job popups. The button's mediator picks a
 * popup by the job's status; each popup's mediator notes that it was shown, applies the tutorial's
 * guide mode and passes the player's choice on as a message. Signals from the model keep the times
 * current and replace the progress popup when the job ends.
 */
#include "economy/jobs/JobMediators.h"

#include "config/Config.h"
#include "economy/jobs/JobStatusPopups.h"
#include "economy/jobs/JobsModel.h"
#include "economy/jobs/JobsPopup.h"
#include "economy/jobs/JobsUnit.h"
#include "missions/MissionGuideMessage.h"
#include "missions/guides/ArrowMotion.h"
#include "shell/Game.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "ui/button/LabelButton.h"
#include "ui/info/JobsArea.h"
#include "ui/tip/GuideManager.h"

namespace velmora {

void JobsAreaMediator::onRegister() {
  addSignalListener(jobs->tickSignal, {this, &JobsAreaMediator::showCountDown});
  addSignalListener(jobs->completed, {view.get(), &JobsArea::jobComplete});
  addSignalListener(jobs->stopJobSignal, {view.get(), &JobsArea::idle});
  // A running job also starts out as idle here; the next tick brings its countdown.
  jobs->status() == JobStatus::DONE_JOB ? view->jobComplete() : view->idle();
  addEventListener(view, PointerEvent::CLICK, {this, &JobsAreaMediator::openPopup});
}

void JobsAreaMediator::showCountDown() { view->setCountDown(jobs->leftTime()); }

void JobsAreaMediator::openPopup() {
  switch (jobs->status()) {
    case JobStatus::IDLE: {
      const auto list = make<JobsPopup>();
      list->fillData(Config::JOB().jobsArray(), player->level());
      return Game::popupManager().popup(list.get());
    }
    case JobStatus::DOING_JOB:
      return Game::popupManager().popup(make<DoingJobPopup>(jobs->jobType()).get());
    case JobStatus::DONE_JOB:
      return Game::popupManager().popup(make<FinishJobPopup>(jobs->jobType()).get());
  }
}

// There is an arrow only if `pointAt` was called, which happens in guide mode.
void JobPopupMediatorBase::onRemove() {
  if (arrow) arrow->stop();
}

// The order matters most for an early finish: completing the job dispatches `completed`, and a
// progress popup that still listened would open a finish popup besides the command's own. The
// popup is held weakly, so that its listener does not keep it alive.
void JobPopupMediatorBase::relayAction(PopupBase* popup, EventType<JobEvent> action) {
  const auto relay = [this, popup = Weak<PopupBase>(popup)](JobEvent& event) {
    popup->close();
    dispatchMessage(CommonMessage::HANDLE_JOB_MESSAGE, &event);
  };
  addEventListener(popup, action, {this, relay});
}

// Meant for one call per popup, since `onRemove` stops only the arrow stored last.
void JobPopupMediatorBase::pointAt(const DisplayObject* button) {
  arrow = guides->arrowTip(Aligns::TOP_RIGHT, button, ArrowMotion::SMALL_INSET);
}

// The popup's content must exist by now, as `button()` is null before it. The mode is read once,
// so a later change does not reach an open popup.
void JobPopupMediatorBase::applyGuideMode(JobStatusPopup& popup) {
  popup.setGuideMode(jobs->isGuideMode);
  if (jobs->isGuideMode) pointAt(popup.button());
}

void JobsPopupMediator::onRegister() {
  jobs->isShowJobsPopup = true;
  if (jobs->isGuideMode) {
    view->enterGuideMode();
    // Without a unit to guide to, the popup is in guide mode but has no arrow.
    if (const JobsUnit* unit = view->guideUnit()) pointAt(unit->button());
  }
  addSignalListenerOnce(view->displayCompleted, {this, &JobsPopupMediator::announceShown});
  relayAction(view, JobEvent::SELECT_JOB);
}

void JobsPopupMediator::announceShown() { dispatchMessage(MissionGuideMessage::JOBS_POPUP_SHOW_COMPLETED); }

void DoingJobPopupMediator::onRegister() {
  jobs->isShowDoingPopup = true;
  applyGuideMode(*view);
  // Shown at once, since the next tick may be up to a second away.
  showTime();
  addSignalListener(jobs->tickSignal, {this, &DoingJobPopupMediator::showTime});
  addSignalListener(jobs->completed, {this, &DoingJobPopupMediator::moveOnToFinish});
  relayAction(view, JobEvent::QUICK_FINISH_JOB);
}

void DoingJobPopupMediator::showTime() { view->setTime(jobs->leftTime()); }

// The model still says DOING_JOB during this signal, so the finish popup is opened directly and
// not chosen by status.
void DoingJobPopupMediator::moveOnToFinish() {
  view->close();
  Game::popupManager().popup(make<FinishJobPopup>(view->jobType()).get());
}

// No time is set here, so the time line keeps the zero it was created with.
void FinishJobPopupMediator::onRegister() {
  jobs->isShowFinishPopup = true;
  applyGuideMode(*view);
  relayAction(view, JobEvent::GET_JOB_INCOME);
}

}  // namespace velmora
