/*
 * Forwards analytics to the toolkit's Flurry functions, each behind the same test for native
 * extensions, and names the band a level falls in.
 */
#include "shell/native/GAUtil.h"

#include <fmt/format.h>

#include "config/Config.h"
#include "shell/native/toolkit/Toolkit.h"

namespace velmora::GAUtil {
namespace {

constexpr int BAND_SIZE = 5;

bool enabled() { return Config::DEVICE().hasNativeExtensions(); }

}  // namespace

void startSession(const std::string& apiKey) {
  if (enabled()) Toolkit::flurryStartSession(apiKey);
}

void logEvent(const std::string& name, const std::vector<std::string>& params, bool timed) {
  if (enabled()) Toolkit::flurryLogEvent(name, params, timed);
}

void endTimedEvent(const std::string& name, const std::vector<std::string>& params) {
  if (enabled()) Toolkit::flurryEndTimedEvent(name, params);
}

void logError(const std::string& name, const std::string& message) {
  if (enabled()) Toolkit::flurryLogError(name, message);
}

// Goes through `logEvent`, and so gets the test for extensions from there.
void logClick(const std::string& control) { logEvent("click", {"type:" + control}); }

std::string getLevelRange(int level) {
  if (level < 1) return "null";
  // Steps back to the first level of the band: for 8, (8 - 1) % 5 is 2, which gives 6 and the text
  // "6-10".
  const int first = level - (level - 1) % BAND_SIZE;
  // Only the band's first level is held against the table, so a last band may run past its end:
  // with a highest level of 52, level 51 gives "51-55" and level 56 gives "null".
  return first > Config::USER_LEVEL().maxLevel() ? "null" : fmt::format("{}-{}", first, first + BAND_SIZE - 1);
}

}  // namespace velmora::GAUtil
