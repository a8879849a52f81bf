/*
 * Splits a number of seconds into units by division and remainder, and joins the words for those
 * above 0. A date is built from its local parts instead, with zeros kept.
 */
#include "ui/text/TimeFormatter.h"

#include "base/lang/Lang.h"
#include "base/utils/TimeUtil.h"

namespace velmora::TimeFormatter {

std::string format(std::int64_t seconds, bool showSeconds, bool showDays) {
  using namespace TimeUtil;
  // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds; without days, the hours take them
  // over and become 26.
  const std::pair<std::string_view, std::int64_t> units[] = {
      {seconds / DAY_SECOND == 1 ? "one_day" : "day", showDays ? seconds / DAY_SECOND : 0},
      {"hour", (showDays ? seconds % DAY_SECOND : seconds) / HOUR_SECOND},
      {"minute", seconds % HOUR_SECOND / MINUTE_SECOND},
      {"second", showSeconds ? seconds % MINUTE_SECOND : 0},
  };
  std::vector<std::string> words;
  for (const auto& [key, count] : units) {
    if (count > 0) words.push_back(Lang::getWord("time", key, count));
  }
  if (!words.empty()) return join(words, " ");
  // Reached when no count is above 0, as with 45 seconds while seconds are hidden.
  return showSeconds ? Lang::getWord("time", "second", 0) : Lang::getWord("time", "less_then_minute");
}

std::string getTime(std::int64_t secondsSince1970) {
  const auto time = LocalTime::fromSeconds(secondsSince1970);
  const auto part = [](int number, std::string_view key) {
    return std::to_string(number) + Lang::getWord("feed", key);
  };
  return part(time.month, "month") + part(time.day, "date") + part(time.hour, "hour") + part(time.minute, "minute");
}

}  // namespace velmora::TimeFormatter
