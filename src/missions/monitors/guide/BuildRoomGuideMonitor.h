// Has the player build the second room. From its end on, things need cleaning.
#pragma once

#include "missions/monitors/guide/GuideMissionMonitor.h"

namespace velmora {

class CareItemModel;
class HouseModel;
class WorldModel;

class BuildRoomGuideMonitor final : public GuideMissionMonitor {
 public:
  BuildRoomGuideMonitor() : GuideMissionMonitor(Entrance::AT_ONCE) {}

 private:
  Steps initSteps() override;
  void onCompleted() override;

  void startBuilding();
  void awaitBuilding();
  void presentRoom();
  void finish();

  HouseModel& home() const;
  void showRoom();
  void offerBuilding(const Callback<>& onStarted);
  void awaitBuildButton(const Callback<>& onStarted);
  void keepOnOffer();
  void allowOnlyLabelButtons();

  Inject<WorldModel> worldModel{this};
  Inject<CareItemModel> careItemModel{this};
  bool movedToRoom = false;
};

}  // namespace velmora
