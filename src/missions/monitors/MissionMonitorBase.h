// The bases of the monitors, each of which watches the game for one action of a mission and writes the progress into
// its conditions.
#pragma once

#include "base/common/IDisposable.h"
#include "base/framework/Inject.h"
#include "missions/MissionDefinition.h"
#include "missions/Subscriptions.h"

namespace velmora {

class MissionMonitorBase : public Object, public Injectable, public IDisposable {
 public:
  Signal completed{this};
  Signal progressed{this};

  /// Takes all the mission's conditions of its action.
  virtual void start(const MissionConditions& conditions) = 0;
  virtual bool isComplete() const = 0;
  void dispose() override { subscriptions.clear(); }

 protected:
  /// Cleans up first, since the next mission starts within the signal and may watch the same things.
  virtual void complete() {
    dispose();
    completed.dispatch();
  }

  Inject<MessageBus> messageBus{this};
  /// They end with the monitor.
  Subscriptions subscriptions;
};

/// Watches only the first condition of its action. By itself it stands for an unknown action, and never advances.
class SingleMissionMonitor : public MissionMonitorBase {
 public:
  void start(const MissionConditions& conditions) final {
    _condition = conditions.front();
    watch();
  }
  bool isComplete() const final { return _condition->isCompleted(); }

 protected:
  virtual void watch() {}

  MissionCondition& condition() const { return *_condition; }
  void countOne() { setProgress(_condition->value + 1); }
  /// Completes at the goal.
  void setProgress(int value) {
    _condition->value = value;
    progressed.dispatch();
    if (isComplete()) complete();
  }

 private:
  Ref<MissionCondition> _condition;
};

}  // namespace velmora
