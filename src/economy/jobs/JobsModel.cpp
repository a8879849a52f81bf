#include "economy/jobs/JobsModel.h"

#include <chrono>

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/native/NotificationUtil.h"

namespace velmora {
namespace {

/// In the order of JobStatus.
constexpr std::array<std::string_view, 3> STATUS_NAMES = {"idle", "doingJob", "doneJob"};

struct JobRecord {
  int jobType = 0;
  std::int64_t startTime = 0;
  std::string status;

  void fields(auto&& field) {
    field("jobType", jobType);
    field("startTime", startTime);
    field("status", status);
  }
};

JobStatus statusNamed(std::string_view name) {
  const auto found = std::ranges::find(STATUS_NAMES, name);
  return found == STATUS_NAMES.end() ? JobStatus::IDLE : static_cast<JobStatus>(found - STATUS_NAMES.begin());
}

}  // namespace

void JobsModel::fill(const Json& section) {
  const auto record = json::read<JobRecord>(section);
  _jobType = record.jobType;
  _startTime = record.startTime;
  _status = statusNamed(record.status);
}

Json JobsModel::encode() const {
  return json::write(JobRecord{_jobType, _startTime, std::string(STATUS_NAMES.at(static_cast<std::size_t>(_status)))});
}

void JobsModel::initialize() {
  if (_status != JobStatus::DOING_JOB) return;
  // The price of finishing early depends on it, and may be asked for before the first tick.
  updateLeftTime();
  startTicking();
}

void JobsModel::startJob(int type) {
  _startTime = Game::now();
  _jobType = type;
  _status = JobStatus::DOING_JOB;
  save();
  checkCompletion();
  startJobSignal.dispatch();
  // Also for a job without duration, which is done already: its progress popup moves on at the second announcement.
  startTicking();
}

void JobsModel::stopJob() {
  stopTicking();
  _status = JobStatus::IDLE;
  save();
  stopJobSignal.dispatch();
}

void JobsModel::tick() {
  tickSignal.dispatch();
  checkCompletion();
}

void JobsModel::updateLeftTime() {
  // A start ahead of the clock, which has been set back since, counts from now: a job never lasts longer than itself.
  if (const std::int64_t now = Game::now(); _startTime > now) {
    _startTime = now;
    save();
  }
  // In floating point, so that a start time from a damaged save cannot overflow.
  using Seconds = std::chrono::duration<double>;
  const Seconds end =
      Seconds{static_cast<double>(_startTime)} + std::chrono::seconds{Config::JOB().getJobDurationTime(_jobType)};
  _leftTime = std::max(0, truncateToInt((end - Seconds{static_cast<double>(Game::now())}).count()));
}

void JobsModel::checkCompletion() {
  updateLeftTime();
  if (_leftTime == 0) complete();
}

void JobsModel::complete() {
  stopTicking();
  completed.dispatch();
  _status = JobStatus::DONE_JOB;
  NotificationUtil::notifyCollection(Lang::getWord("notification", "collect_coin"));
  save();
}

void JobsModel::startTicking() { Game::secondTicker().addMethod({this, &JobsModel::tick}); }

void JobsModel::stopTicking() { Game::secondTicker().removeMethod({this, &JobsModel::tick}); }

}  // namespace velmora
