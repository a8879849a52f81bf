/*
 * Turns seconds into text, either as a fixed clock pattern or as one decimal number with a
 * translated unit word.
 */
#include "base/utils/DateFormatter.h"

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/utils/TimeUtil.h"
#include "platform/core/Text.h"

namespace velmora::DateFormatter {

using TimeUtil::HOUR_SECOND;
using TimeUtil::MINUTE_SECOND;

std::string formatCountDown(std::int64_t seconds) {
  // 3725 gives 1, then 125 / 60 = 2, then 5: 01:02:05. Days are not split off.
  return fmt::format("{:02}:{:02}:{:02}", seconds / HOUR_SECOND, seconds % HOUR_SECOND / MINUTE_SECOND,
                     seconds % MINUTE_SECOND);
}

std::string formatDeliverTime(std::int64_t seconds) {
  const auto inUnit = [seconds](int unitSeconds, std::string_view key) {
    return numberText(static_cast<double>(seconds) / unitSeconds) + Lang::getWord("common", key);
  };
  // Tested from the largest unit down: 5400 becomes 1.5 hours, while 3599 still counts as minutes.
  if (seconds >= HOUR_SECOND) return inUnit(HOUR_SECOND, "hour");
  if (seconds >= MINUTE_SECOND) return inUnit(MINUTE_SECOND, "min");
  return inUnit(1, "sec");
}

}  // namespace velmora::DateFormatter
