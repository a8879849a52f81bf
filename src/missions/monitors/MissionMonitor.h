// Watches one active mission through a monitor for each of its actions, and completes when the last of them has.
#pragma once

#include "missions/monitors/MissionMonitorBase.h"

namespace velmora {

class IInjector;
class MissionItem;

class MissionMonitor final : public Object {
 public:
  Signal completed{this};
  Signal progressed{this};

  /// Completes at once when the conditions are met already.
  void start(const MissionItem& mission, IInjector& injector);
  bool isComplete() const { return waited.empty(); }
  void dispose();

 private:
  void onMonitorCompleted(const Signal& signal);

  int mid = 0;
  std::vector<Ref<MissionMonitorBase>> waited;
};

}  // namespace velmora
