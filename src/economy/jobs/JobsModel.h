// The one timed job that the residents do at a time: idle, running, and done until its coins are collected.
#pragma once

#include <cstdint>

#include "base/signals/Signal.h"
#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

enum class JobStatus { IDLE, DOING_JOB, DONE_JOB };

class JobsModel final : public BaseMonitorModel {
 public:
  /// Each second of a running job, before `leftTime` is brought up to date.
  Signal tickSignal{this};
  /// Before the status says so.
  Signal completed{this};
  Signal startJobSignal{this};
  /// When the coins are collected.
  Signal stopJobSignal{this};

  /// Set by the tutorial: the job popups cannot be closed, and point at the button to press.
  bool isGuideMode = false;
  /// Whether such a popup has been shown in this run.
  bool isShowJobsPopup = false;
  bool isShowDoingPopup = false;
  bool isShowFinishPopup = false;

  std::string_view key() const override { return "job"; }
  void fill(const Json& section) override;
  Json encode() const override;
  /// Lets a saved job run on. One whose time is over completes with the first tick.
  void initialize();

  void startJob(int type);
  void quickComplete() { complete(); }
  void stopJob();

  /// Of the current or last job; 0 before the first.
  int jobType() const { return _jobType; }
  std::int64_t startTime() const { return _startTime; }
  JobStatus status() const { return _status; }
  int leftTime() const { return _leftTime; }

 private:
  void tick();
  void updateLeftTime();
  void checkCompletion();
  void complete();
  void startTicking();
  void stopTicking();

  int _jobType = 0;
  std::int64_t _startTime = 0;
  JobStatus _status = JobStatus::IDLE;
  int _leftTime = 0;
};

}  // namespace velmora
