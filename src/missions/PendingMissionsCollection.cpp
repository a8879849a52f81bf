/*
 * Keeps pending missions in one list per type and hands them out in list order. Both ways of
 * taking one go through takeFirst(), which differs just in the test it is given. The order is that
 * of adding until sortLists() runs, so sorting has to come before the first taking.
 */
#include "missions/PendingMissionsCollection.h"

#include <algorithm>

#include "missions/MissionItem.h"

namespace velmora {

void MissionListSorter::sort(MissionList& missions) {
  // The mid settles ties, so the order is fixed: (2, 7) comes before (2, 9), and both before (3,
  // 1).
  std::ranges::sort(missions, {}, [](const auto& mission) { return std::pair(mission->sort(), mission->mid()); });
}

void PendingMissionsCollection::add(MissionItem* mission) {
  MissionList& missions = lists[mission->type()];
  if (std::ranges::count(missions, mission, &Ref<MissionItem>::get) == 0) missions.emplace_back(share(mission));
}

void PendingMissionsCollection::sortLists() {
  for (auto& [type, missions] : lists) MissionListSorter::sort(missions);
}

bool PendingMissionsCollection::hasPending(std::string_view type) const {
  const auto list = lists.find(type);
  return list != lists.end() && !list->second.empty();
}

Ref<MissionItem> PendingMissionsCollection::shift(std::string_view type) {
  return takeFirst(type, [](MissionItem*) { return true; });
}

Ref<MissionItem> PendingMissionsCollection::getNextRuleCanBePassedMission(std::string_view type) {
  // The test has a side effect: a mission that is asked builds its rules and keeps listening even
  // if it is not chosen. Those behind the chosen one are not asked.
  return takeFirst(type, [](MissionItem* mission) { return mission->checkActivation(); });
}

Ref<MissionItem> PendingMissionsCollection::takeFirst(std::string_view type, bool (*fits)(MissionItem*)) {
  MissionList& missions = lists[std::string(type)];
  const auto found = std::ranges::find_if(missions, fits, &Ref<MissionItem>::get);
  if (found == missions.end()) return nullptr;
  // Copied before the erase, which drops the list's own reference.
  Ref<MissionItem> mission = *found;
  missions.erase(found);
  return mission;
}

void PendingMissionsCollection::dispose() {
  for (const auto& [type, missions] : std::exchange(lists, {})) {
    for (const auto& mission : missions) mission->dispose();
  }
}

}  // namespace velmora
