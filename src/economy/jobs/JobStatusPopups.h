// The popups about the current job: while it runs, and when it is done.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "economy/jobs/JobEvent.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class IconLabel;
class JobFact;

class JobStatusPopup : public NormalPopup {
 public:
  int jobType() const { return vo.type; }
  /// The popup's one button.
  Sprite* button() const { return _button.get(); }

  virtual void setTime(int seconds);
  /// The cross ignores input while it is on.
  void setGuideMode(bool on);

 protected:
  /// A job that is no longer configured shows as an odd job that pays nothing.
  JobStatusPopup(int jobType, std::string_view titleKey);

  virtual Ref<Sprite> createButton() = 0;
  virtual void onButtonClick() = 0;

  const JobVO vo;

 private:
  void createContent() final;

  Ref<JobFact> timeFact;
  Ref<Sprite> _button;
  FrameworkViewActivator activator{this};
};

/// Its button raises `JobEvent::QUICK_FINISH_JOB`, and shows the price for the time shown.
class DoingJobPopup final : public JobStatusPopup {
 public:
  explicit DoingJobPopup(int jobType) : JobStatusPopup(jobType, "doing_job") {}

  void setTime(int seconds) override;

 private:
  Ref<Sprite> createButton() override;
  void onButtonClick() override { emit(JobEvent::QUICK_FINISH_JOB, vo); }

  Ref<IconLabel> costLabel;
};

/// Its button raises `JobEvent::GET_JOB_INCOME`.
class FinishJobPopup final : public JobStatusPopup {
 public:
  explicit FinishJobPopup(int jobType) : JobStatusPopup(jobType, "finish_job") {}

 private:
  Ref<Sprite> createButton() override;
  void onButtonClick() override;
};

}  // namespace velmora
