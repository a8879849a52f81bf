// Flashes the mission button for a new mission, and pays the prizes of a completed one. It stays while the button is
// off the display, so that missions also pay during a visit.
#pragma once

#include "base/framework/MediatorBase.h"

namespace velmora {

class MissionArea;
class MissionItemSignal;
class MissionsModel;
class PlayerModel;
class PopupManager;
struct MissionPrize;

class MissionAreaMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void reward(const MissionItemSignal& completion);
  void pay(const MissionPrize& prize);

  Inject<MissionArea> view{this};
  Inject<MissionsModel> missions{this};
  Inject<PlayerModel> player{this};
  Inject<PopupManager> popupManager{this};
};

}  // namespace velmora
