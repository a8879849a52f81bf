/*
 * Turns a job event into changes to the jobs model and the player's balance, and after a start or
 * an early finish opens the popup that comes next. The popup that raised the event is closed by
 * then.
 */
#include "economy/jobs/HandleJobCommand.h"

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "economy/jobs/JobStatusPopups.h"
#include "economy/jobs/JobsModel.h"
#include "economy/vip/VIPNoticePopup.h"
#include "shell/Game.h"
#include "shell/manager/LogManager.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/popup/CostErrorPopup.h"

namespace velmora {

void HandleJobCommand::execute() {
  if (event->type() == JobEvent::SELECT_JOB) select();
  if (event->type() == JobEvent::QUICK_FINISH_JOB) finishAtOnce();
  if (event->type() == JobEvent::GET_JOB_INCOME) collect();
}

void HandleJobCommand::select() {
  if (event->vo.isVIP && !player->isVIP()) {
    return Game::popupManager().popup(
        make<VIPNoticePopup>(Lang::getWord("jobs", "vip_job"), Lang::getWord("jobs", "become_vip")).get());
  }
  // Started before the popup is made, so that the popup finds this job's remaining time in the
  // model.
  jobs->startJob(event->vo.type);
  Game::popupManager().popup(make<DoingJobPopup>(event->vo.type).get());
}

void HandleJobCommand::finishAtOnce() {
  // The price follows the model's time, not the label on the button. Cash equal to the price is
  // enough, and a refusal leaves the job running.
  const int cost = Config::JOB().getQuickFinishCost(jobs->leftTime());
  if (player->cash() < cost) return Game::popupManager().popup(make<CostErrorPopup>().get());
  jobs->quickComplete();
  player->setCash(player->cash() - cost);
  spendLog->log(Config::LOG().finishJob, cost);
  Game::popupManager().popup(make<FinishJobPopup>(event->vo.type).get());
}

void HandleJobCommand::collect() {
  // A second finish popup for the same job may have been waiting in the popup queue.
  const bool isDue = jobs->status() != JobStatus::IDLE;
  // This sets the status to IDLE, so `isDue` has to be read before it.
  jobs->stopJob();
  if (isDue) player->setCoin(saturatingAdd(player->coin(), event->vo.coins));
}

}  // namespace velmora
