/*
 * Loads the tables for deliveries and jobs and answers lookups by star and by job type. Jobs are
 * held twice, in a map for the search by type and in a sorted list for walking through them.
 */
#include "config/TimeConfig.h"

#include <algorithm>

#include "base/lang/Lang.h"
#include "config/ConfigNode.h"

namespace velmora {

void DeliverConfig::merge(const ConfigNode& configMap) {
  quickCosts = RangeTable(configMap["instantDeliver"]);
  const auto prizes = configMap["itemArrivePrize"];
  // The prizes may be an array or an object; either way the entry's key is read as the star
  // number.
  for (const auto& prize : prizes.json().is_array() ? prizes.elements() : prizes.members()) {
    expByStar[json::toInt(Json(prize.key()))] = prize.integer();
  }
}

int DeliverConfig::getRewardExpByItemStar(int star) const {
  const auto found = expByStar.find(star);
  return found == expByStar.end() ? 0 : found->second;
}

std::string JobVO::name() const { return Lang::getWord("jobs", "name_" + std::to_string(type)); }

void JobConfig::merge(const ConfigNode& configMap) {
  for (const auto& row : configMap["jobs"].elements()) {
    const auto cells = row.integers(5);
    const JobVO job{.type = cells[0], .time = cells[1], .coins = cells[2], .level = cells[3], .isVIP = cells[4] != 0};
    // A repeated type replaces the earlier job here, while the list keeps both.
    jobsByType[job.type] = job;
    _jobsArray.push_back(job);
  }
  // False sorts before true, so the negated flag puts VIP jobs first: a VIP job of 600 seconds
  // precedes an ordinary one of 60. Jobs that tie keep their file order.
  std::ranges::stable_sort(_jobsArray, {}, [](const JobVO& job) { return std::pair(!job.isVIP, job.time); });
  quickCosts = RangeTable(configMap["instantJobDone"]);
}

const JobVO* JobConfig::getVOByType(int type) const {
  const auto found = jobsByType.find(type);
  return found == jobsByType.end() ? nullptr : &found->second;
}

int JobConfig::getJobDurationTime(int type) const {
  const auto* job = getVOByType(type);
  return job ? job->time : 0;
}

}  // namespace velmora
