// Lengths of time, and calendar days.
#pragma once

#include <cstdint>

#include "platform/core/Clock.h"

namespace velmora::TimeUtil {

inline constexpr int MINUTE_SECOND = 60;
inline constexpr int HOUR_SECOND = 60 * MINUTE_SECOND;
inline constexpr int DAY_SECOND = 24 * HOUR_SECOND;
inline constexpr int WEEK_SECOND = 7 * DAY_SECOND;

/// The local midnights between two moments in seconds since 1970; negative when `to` is on an earlier day.
inline int getElapseDay(std::int64_t from, std::int64_t to) {
  return LocalTime::fromSeconds(to).dayNumber() - LocalTime::fromSeconds(from).dayNumber();
}

}  // namespace velmora::TimeUtil
