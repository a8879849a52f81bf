// Counts the things that arrive in the mission's room: when they are signed for, or when they are bought if they need
// neither delivery nor building. Each advances only the first condition that it fits.
#pragma once

#include "missions/monitors/MissionMonitorBase.h"

namespace velmora {

class MapItemEvent;
class WorldPart;

class DeliverGroupMonitor final : public MissionMonitorBase {
 public:
  void start(const MissionConditions& conditions) override;
  bool isComplete() const override { return waiting.empty(); }

 private:
  void onBought(const MapItemEvent& event);
  void count(const MapItemEvent& event);

  Inject<WorldPart> worldPart{this};
  MissionConditions waiting;
};

}  // namespace velmora
