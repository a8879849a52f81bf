// Knows the monitor of each action that a condition can name.
#pragma once

#include "missions/MissionDefinition.h"

namespace velmora {

class IInjector;
class MissionMonitorBase;

namespace MissionMonitorFactory {
/// A started monitor for conditions that share one action.
Ref<MissionMonitorBase> create(const MissionConditions& conditions, IInjector& injector);
}  // namespace MissionMonitorFactory

}  // namespace velmora
