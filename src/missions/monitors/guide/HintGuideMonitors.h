// The guides that add one explanation when the player first opens a popup or a panel. While another guide has the
// screen, they wait for the next opening.
#pragma once

#include "missions/monitors/guide/GuideMissionMonitor.h"

namespace velmora {

class FriendsModel;
class MissionsModel;

class HintGuideMonitor : public GuideMissionMonitor {
 protected:
  HintGuideMonitor() : GuideMissionMonitor(Entrance::ON_CUE) {}

  virtual void awaitCue() = 0;
  /// Stacks the text on the open popup, and completes when it closes.
  void explainPopup(const std::string& text);

 private:
  Steps initSteps() final { return {{this, &HintGuideMonitor::awaitCue}}; }
};

class JobsAreaGuideMonitor final : public HintGuideMonitor {
  void awaitCue() override;

  Inject<MissionsModel> missionsModel{this};
};

class NPCSettingGuideMonitor final : public HintGuideMonitor {
  void awaitCue() override;
};

/// Shows the first bed that is built from parts.
class CombinationItemGuideMonitor final : public HintGuideMonitor {
  void awaitCue() override;
  void showBed();
};

/// Shows the friends page as soon as the panel opens with a real friend in the list.
class FreeGiftGuideMonitor final : public HintGuideMonitor {
  void awaitCue() override;
  void onPanelRising();
  void checkFriends();

  Inject<FriendsModel> friends{this};
};

}  // namespace velmora
