// The state of the network. Callers test `hasNativeExtensions` first.
#pragma once

#include <string>

namespace velmora::NetworkUtil {

/// "NO", "WIFI" or "3G".
std::string getStatus();
bool getWifiAvaliable();
/// Mobile data, which the game takes as the sign that the network can be reached.
bool get3GAvaliable();

}  // namespace velmora::NetworkUtil
