// How many items may need care at once, and what caring for one pays at home and at a friend's.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/ItemCareType.h"

namespace velmora {

class ConfigNode;

struct ItemCareReward {
  /// Paid in coins; it keeps the name of its key in the configuration.
  int cashReward = 0;
  int expReward = 0;
};

class HomeCareConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static constexpr int FRIEND_CLEAN_COIN = 10;
  static constexpr int FRIEND_WATER_COIN = 10;
  static constexpr int FRIEND_FIX_EXP = 2;
  /// Care actions at all friends' houses together, and at one friend's house.
  static constexpr int TOTAL_MAX_CARE_ITEMS = 60;
  static constexpr int ONE_FRIEND_MAX_CARE_ITEMS = 10;

  /// Takes the whole configuration.
  void merge(const ConfigNode& data);

  int getMaxCareCount(ItemCareType type, int level) const;
  std::optional<ItemCareReward> getCareReward(ItemCareType type) const;
  ItemCareReward getFriendCareReward(ItemCareType type) const;

 private:
  struct Appearance {
    int minLevel, maxLevel, maxClean, maxWater;
  };

  std::vector<Appearance> appearances;
  std::map<ItemCareType, ItemCareReward> rewards;
};

}  // namespace velmora
