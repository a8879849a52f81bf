// Writes durations and dates in the words of the language table.
#pragma once

#include <cstdint>
#include <string>

namespace velmora::TimeFormatter {

/// The units that are not 0, largest first: "2 days 5 min".
std::string format(std::int64_t seconds, bool showSeconds = true, bool showDays = true);

/// The local month, day, hour and minute of a moment.
std::string getTime(std::int64_t secondsSince1970);

}  // namespace velmora::TimeFormatter
