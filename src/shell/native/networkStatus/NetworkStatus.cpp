/*
 * Starts the native monitor when the service is made, and turns its status code into a
 * `NetworkStatusEvent`; other codes are left to the base class.
 */
#include "shell/native/networkStatus/NetworkStatus.h"

namespace velmora {

NetworkStatus::NetworkStatus() : ExtensionWrapper("com.quorvane.mobile.networkStatus", "NetworkStatusContext") {
  call("networkStartMonitor");
}

bool NetworkStatus::translate(const StatusEvent& status) {
  if (status.code != NetworkStatusEvent::NETWORK_STATUS_EVENT.name()) return false;
  emit(NetworkStatusEvent::NETWORK_STATUS_EVENT, status.level);
  return true;
}

}  // namespace velmora
