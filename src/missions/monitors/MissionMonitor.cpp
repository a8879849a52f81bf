/*
 * Groups a mission's conditions by action, starts a monitor for each group and holds on to those
 * still unfinished. Their progress is passed straight on, and each completion shortens the list
 * until it is empty.
 */
#include "missions/monitors/MissionMonitor.h"

#include <fmt/format.h>

#include "base/tracer/Tracer.h"
#include "missions/MissionItem.h"
#include "missions/monitors/MissionMonitorFactory.h"
#include "shell/native/GAUtil.h"

namespace velmora {

void MissionMonitor::start(const MissionItem& mission, IInjector& injector) {
  mid = mission.mid();
  std::map<std::string, MissionConditions> byAction;
  // The map is sorted, so monitors start in the order of their action names, not in that of the
  // conditions.
  for (const auto& condition : mission.conditions()) byAction[condition->action].push_back(condition);

  for (const auto& [action, conditions] : byAction) {
    const auto monitor = MissionMonitorFactory::create(conditions, injector);
    // A monitor can complete inside its own start, before anyone listens, so it is asked here.
    if (monitor->isComplete()) {
      monitor->dispose();
      continue;
    }
    monitor->completed.addOnce({this, &MissionMonitor::onMonitorCompleted});
    monitor->progressed.add({&progressed, &Signal::dispatch});
    waited.push_back(monitor);
  }
  if (isComplete()) completed.dispatch();
}

void MissionMonitor::onMonitorCompleted(const Signal& signal) {
  std::erase(waited, signal.target());
  if (isComplete()) completed.dispatch();
}

void MissionMonitor::dispose() {
  completed.removeAll();
  progressed.removeAll();
  // The list is emptied first, so isComplete() is true from here on. A monitor that throws is
  // logged and the rest are still disposed of.
  for (const auto& monitor : std::exchange(waited, {})) {
    try {
      monitor->dispose();
    } catch (const std::exception&) {
      Tracer::add("MissionMonitorDisposeError", fmt::format("mid:{}", mid));
      GAUtil::logError("waitMonitor dispose", fmt::format("{}_waitMonitor dispose", mid));
    }
  }
}

}  // namespace velmora
