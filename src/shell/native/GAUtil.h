// Analytics. Parameters are texts of the form "name:value". Without native extensions nothing is recorded.
#pragma once

#include <string>
#include <vector>

namespace velmora::GAUtil {

void startSession(const std::string& apiKey);
/// A timed event stays open until `endTimedEvent` with its name.
void logEvent(const std::string& name, const std::vector<std::string>& params = {}, bool timed = false);
void endTimedEvent(const std::string& name, const std::vector<std::string>& params = {});
void logError(const std::string& name, const std::string& message);
/// The event "click" for the given control.
void logClick(const std::string& control);

/// The five-level band of a level, such as "6-10"; "null" outside the level table's bands.
std::string getLevelRange(int level);

}  // namespace velmora::GAUtil
