#include "missions/monitors/guide/CollectionGuideMonitor.h"

#include "base/popup/PopupManager.h"
#include "config/Config.h"
#include "economy/jobs/JobStatusPopups.h"
#include "economy/jobs/JobsModel.h"
#include "economy/jobs/JobsPopup.h"
#include "missions/guides/GuidePopups.h"
#include "platform/display/InputEvents.h"
#include "shell/player/PlayerModel.h"
#include "ui/button/AssetButton.h"
#include "ui/info/HomeValueArea.h"
#include "ui/info/InfoPart.h"
#include "ui/info/JobsArea.h"
#include "ui/tip/GuideManager.h"

namespace velmora {
namespace {

constexpr double TEXT_Y = 10;
/// Between the text and a cross that it keeps clear of.
constexpr double CROSS_GAP = 8;
/// In seconds. The guide does not hold the screen for a job that takes longer.
constexpr int LONGEST_WAIT = 5 * 60;

}  // namespace

GuideMissionMonitor::Steps CollectionGuideMonitor::initSteps() {
  jobsModel->isGuideMode = true;
  subscriptions.atEnd([this] { endGuideMode(); });

  using Guide = CollectionGuideMonitor;
  return {{this, &Guide::explainHomeValue}, {this, &Guide::leadToJobs}, {this, &Guide::startJob},
          {this, &Guide::awaitJob},         {this, &Guide::collectPay}, {this, [this] { leadToMissions("2-3"); }}};
}

void CollectionGuideMonitor::endGuideMode() {
  jobsModel->isGuideMode = false;
  guideManager->clear();
  if (isComplete()) return;

  // Cut short by other user data: an open job popup has no way out, and the guide may have to open them all again.
  PopupBase* open = popupManager->currentPopup();
  if (dynamic_cast<JobsPopup*>(open) != nullptr || dynamic_cast<JobStatusPopup*>(open) != nullptr) open->close();
  jobsModel->isShowJobsPopup = jobsModel->isShowDoingPopup = jobsModel->isShowFinishPopup = false;
}

void CollectionGuideMonitor::explainHomeValue() {
  closeShop();
  pointAt(infoPart->homeValueArea.get(), Aligns::BOTTOM_LEFT);
  explain("2-1", Place::CENTRE, advance());
}

void CollectionGuideMonitor::leadToJobs() {
  infoPart->focusElement(infoPart->jobsArea.get());
  // The area reaches further down, with its hidden countdown, which would put the arrow under the text.
  pointAt(infoPart->jobsArea->button.get(), Aligns::BOTTOM_LEFT);
  prompt("2-2", Place::CENTRE);
  scene.on(infoPart->jobsArea.get(), PointerEvent::PRESS, {this, &CollectionGuideMonitor::nextStep});
}

// The job may be ahead of the guide: it can end before the missions start, and it outlives a change of account.
void CollectionGuideMonitor::startJob() {
  if (jobsModel->status() != JobStatus::IDLE) return nextStep();
  // The text keeps clear of the window's cross.
  if (jobsModel->isShowJobsPopup) {
    const auto* open = dynamic_cast<JobsPopup*>(popupManager->currentPopup());
    return accompanyJob("v2-3", jobsModel->startJobSignal,
                        open != nullptr ? open->crossOnScreen().x : std::numeric_limits<double>::infinity());
  }
  const auto list = make<JobsPopup>();
  list->fillData(Config::JOB().jobsArray(), playerModel->level());
  accompanyJob("v2-3", jobsModel->startJobSignal, list->crossOnScreen().x);
  popupManager->addToQueue(list.get());
}

void CollectionGuideMonitor::awaitJob() {
  if (jobsModel->status() != JobStatus::DOING_JOB || isLongJob()) return nextStep();
  accompanyJob("v2-4", jobsModel->completed);
  // A job whose time is over ends with the next tick, and its popup would take the daily reward down with it.
  if (!jobsModel->isShowDoingPopup && jobsModel->leftTime() > 0)
    popupManager->addToQueue(make<DoingJobPopup>(jobsModel->jobType()).get());
}

void CollectionGuideMonitor::collectPay() {
  if (jobsModel->status() == JobStatus::IDLE || isLongJob()) return nextStep();
  accompanyJob("v2-5", jobsModel->stopJobSignal);
  if (!jobsModel->isShowFinishPopup) popupManager->addToQueue(make<FinishJobPopup>(jobsModel->jobType()).get());
}

bool CollectionGuideMonitor::isLongJob() const {
  return jobsModel->status() == JobStatus::DOING_JOB && jobsModel->leftTime() > LONGEST_WAIT;
}

void CollectionGuideMonitor::accompanyJob(std::string_view key, Signal& done, double clearOf) {
  infoPart->focusElement(infoPart->jobsArea.get());
  const auto text = make<TextGuidePopup>(word(key), false);
  // It lies over every popup, and must not keep the player from one that the job leads to.
  text->setInteractive(false);
  const double screenWidth = Config::DEVICE().width();
  text->setScale(std::min(screenWidth / TextGuidePopup::WIDTH, 1.0));
  const double left = std::min((screenWidth - text->width()) / 2, clearOf - CROSS_GAP - text->width());
  guideManager->addGuidePopup(text.get(), std::max(left, 0.0), TEXT_Y);
  adopt(text.get());
  scene.on(done, {this, &CollectionGuideMonitor::nextStep});
}

}  // namespace velmora
