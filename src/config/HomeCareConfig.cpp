/*
 * Answers how many items of a kind may need care at a level, and what one act of care pays.
 * merge() fills a list of level bands and a map of home rewards, which the getters search, while
 * the rewards at a friend's house are constants and need no merge.
 */
#include "config/HomeCareConfig.h"

#include "config/ConfigNode.h"

namespace velmora {
namespace {

constexpr int MAX_FIX_COUNT = 3;

}  // namespace

void HomeCareConfig::merge(const ConfigNode& data) {
  for (const auto& row : data["configMap"]["homeCareAppear"].elements()) {
    // A row needs at least four cells; further ones are ignored.
    const auto cells = row.integers(4);
    appearances.push_back({.minLevel = cells[0], .maxLevel = cells[1], .maxClean = cells[2], .maxWater = cells[3]});
  }
  for (const auto& entry : data["homecare"].members()) {
    // An entry that names no care type is skipped without a report.
    if (const auto type = itemCareTypeNamed(entry.key())) {
      rewards[*type] = {.cashReward = entry.optional("cashReward").integer(),
                        .expReward = entry.optional("expReward").integer()};
    }
  }
}

int HomeCareConfig::getMaxCareCount(ItemCareType type, int level) const {
  if (type == ItemCareType::FIX) return MAX_FIX_COUNT;
  // Both ends of a band are inclusive and the first match wins, so the order of the rows decides
  // where bands overlap. A level outside them all gives 0.
  for (const auto& row : appearances) {
    if (row.minLevel <= level && level <= row.maxLevel)
      return type == ItemCareType::CLEAN ? row.maxClean : row.maxWater;
  }
  return 0;
}

std::optional<ItemCareReward> HomeCareConfig::getCareReward(ItemCareType type) const {
  const auto found = rewards.find(type);
  if (found == rewards.end()) return std::nullopt;
  return found->second;
}

ItemCareReward HomeCareConfig::getFriendCareReward(ItemCareType type) const {
  switch (type) {
    case ItemCareType::CLEAN:
      return {.cashReward = FRIEND_CLEAN_COIN};
    case ItemCareType::WATER:
      return {.cashReward = FRIEND_WATER_COIN};
    case ItemCareType::FIX:
      return {.expReward = FRIEND_FIX_EXP};
  }
  return {};
}

}  // namespace velmora
