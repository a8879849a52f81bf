// The missions that are not active yet, in one line for each type.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace velmora {

class MissionItem;

using MissionList = std::vector<Ref<MissionItem>>;

namespace MissionListSorter {
/// By their sort key, then by mid.
void sort(MissionList& missions);
}  // namespace MissionListSorter

class PendingMissionsCollection {
 public:
  void add(MissionItem* mission);
  void sortLists();
  bool hasPending(std::string_view type) const;

  // These two take the mission out, and answer an empty reference when there is none.
  Ref<MissionItem> shift(std::string_view type);
  Ref<MissionItem> getNextRuleCanBePassedMission(std::string_view type);

  /// Disposes of them all, and forgets them.
  void dispose();

 private:
  Ref<MissionItem> takeFirst(std::string_view type, bool (*fits)(MissionItem*));

  std::map<std::string, MissionList, std::less<>> lists;
};

}  // namespace velmora
