/*
 * Passes each question to the shared `NetworkStatus` service, which asks the extension anew every
 * time, so no answer is cached here.
 */
#include "shell/native/NetworkUtil.h"

#include "platform/core/Runtime.h"
#include "shell/native/networkStatus/NetworkStatus.h"

namespace velmora::NetworkUtil {

std::string getStatus() { return service<NetworkStatus>().networkStatus(); }

bool getWifiAvaliable() { return service<NetworkStatus>().networkWifiStatus(); }

bool get3GAvaliable() { return service<NetworkStatus>().network3GStatus(); }

}  // namespace velmora::NetworkUtil
