#pragma once

#include <cstdint>
#include <string>

/// Writes countdowns and durations.
namespace velmora::DateFormatter {

/// Hours, minutes and seconds as 01:02:05; the hours may take more than two digits.
std::string formatCountDown(std::int64_t seconds);

/// The duration in its largest unit, with as many decimals as it takes: 1.5 and the word for hours.
std::string formatDeliverTime(std::int64_t seconds);

}  // namespace velmora::DateFormatter
