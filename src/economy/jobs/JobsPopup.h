// The list of jobs to choose from.
#pragma once

#include <span>

#include "base/framework/FrameworkViewActivator.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class JobsUnit;
class ScrollList;
struct JobVO;

class JobsPopup final : public NormalPopup {
 public:
  JobsPopup();

  /// Once, before the popup is shown.
  void fillData(std::span<const JobVO> jobs, int playerLevel);

  /// The card that the tutorial wants pressed; null when the list has no such card, or it is locked.
  JobsUnit* guideUnit() const;
  /// Leaves the player nothing to press but that card. Without one the list stays as it is, so nobody is trapped.
  void enterGuideMode();
  /// Where its cross lies on the screen once it is shown.
  Rect crossOnScreen() const;

 private:
  std::vector<Ref<JobsUnit>> units;
  Ref<ScrollList> list;
  FrameworkViewActivator activator{this};
};

}  // namespace velmora
