// The economy of time: how long jobs and coin collections take, and what it costs not to wait.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/RangeTable.h"

namespace velmora {

class DeliverConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& configMap);

  int getQuickCost(double secondsLeft) const { return quickCosts.lookUp(secondsLeft); }
  /// The experience paid when a delivered item is signed for.
  int getRewardExpByItemStar(int star) const;

 private:
  RangeTable quickCosts;
  std::map<int, int> expByStar;
};

class QuickBuildRoomConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& instantBuildRoom) { quickCosts = RangeTable(instantBuildRoom); }

  int getQuickCost(double secondsLeft) const { return quickCosts.lookUp(secondsLeft); }

 private:
  RangeTable quickCosts;
};

class CollectionConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& collectionDuration) { durations = RangeTable(collectionDuration); }

  int getTimeDuration(int homeValue) const { return durations.lookUp(homeValue); }
  int maxCollectionCoin() const { return durations.lastLow(); }

 private:
  RangeTable durations;
};

struct JobVO {
  int type = 0;
  /// Seconds that the job runs.
  int time = 0;
  int coins = 0;
  int level = 0;
  bool isVIP = false;

  std::string name() const;
};

class JobConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& configMap);

  /// VIP jobs first, then the shorter before the longer.
  const std::vector<JobVO>& jobsArray() const { return _jobsArray; }
  /// Null for an unknown type.
  const JobVO* getVOByType(int type) const;
  int getJobDurationTime(int type) const;
  int getQuickFinishCost(double secondsLeft) const { return quickCosts.lookUp(secondsLeft); }

 private:
  std::vector<JobVO> _jobsArray;
  std::map<int, JobVO> jobsByType;
  RangeTable quickCosts;
};

}  // namespace velmora
