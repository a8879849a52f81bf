/*
 * Converts between seconds since 1970 and calendar fields in the device's time zone, and numbers
 * calendar days.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace velmora {

LocalTime LocalTime::fromSeconds(std::int64_t secondsSince1970) {
  constexpr std::int64_t END_OF_YEAR_9999 = 253402300799;
  // Keeps the year within what the int fields can hold, whatever count comes in.
  const std::time_t time = std::clamp(secondsSince1970, -END_OF_YEAR_9999, END_OF_YEAR_9999);
  std::tm fields{};
  localtime_r(&time, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

std::int64_t LocalTime::toSeconds() const {
  std::tm fields{.tm_sec = second,
                 .tm_min = minute,
                 .tm_hour = hour,
                 .tm_mday = day,
                 .tm_mon = month - 1,
                 .tm_year = year - 1900,
                 .tm_isdst = -1};
  return std::mktime(&fields);
}

int LocalTime::dayNumber() const {
  const std::chrono::sys_days firstOfMonth = std::chrono::year(year) / month / 1;
  // The day is added as a plain number, so it may overrun: 32 January 1970 gives 0 + 32 - 1 = 31,
  // as 1 February does. The month must be 1 to 12.
  return static_cast<int>(firstOfMonth.time_since_epoch().count()) + day - 1;
}

}  // namespace velmora
