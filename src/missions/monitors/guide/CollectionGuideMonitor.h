// Explains the home value, leads through a first job from its start to its pay, and ends at the mission button.
#pragma once

#include <limits>

#include "missions/monitors/guide/GuideMissionMonitor.h"

namespace velmora {

class GuideManager;
class JobsModel;
class PlayerModel;

class CollectionGuideMonitor final : public GuideMissionMonitor {
 public:
  CollectionGuideMonitor() : GuideMissionMonitor(Entrance::AT_ONCE) {}

 private:
  Steps initSteps() override;
  void endGuideMode();

  void explainHomeValue();
  void leadToJobs();
  void startJob();
  void awaitJob();
  void collectPay();

  bool isLongJob() const;
  /// Shows the text over the job popups, which point at their own buttons, until the signal.
  /// Puts the text at the top, centred but ending before `clearOf`, the left edge of what it must not cover.
  void accompanyJob(std::string_view key, Signal& done, double clearOf = std::numeric_limits<double>::infinity());

  Inject<JobsModel> jobsModel{this};
  Inject<GuideManager> guideManager{this};
  Inject<PlayerModel> playerModel{this};
};

}  // namespace velmora
