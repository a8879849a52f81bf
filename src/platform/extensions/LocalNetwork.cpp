/*
 * Answers the game's questions about its connections from two flags, and reports changes once
 * monitoring has started.
 */
#include "platform/extensions/LocalNetwork.h"

namespace velmora {

LocalNetwork::LocalNetwork() {
  defineAction("networkStartMonitor", [this](const Json&) { monitoring = true; });
  defineQuery("networkStatus", [this](const Json&) { return status(); });
  defineQuery("networkWifiStatus", [this](const Json&) { return connections.wifi; });
  defineQuery("network3GStatus", [this](const Json&) { return connections.mobileData; });
}

void LocalNetwork::setConnections(Connections up) {
  connections = up;
  // Comes after the assignment, because `status()` reads the new flags. Setting equal flags
  // reports again.
  if (monitoring) report("NETWORK_STATUS_EVENT", status());
}

std::string LocalNetwork::status() const {
  // Wi-Fi wins when both are up.
  if (connections.wifi) return "WIFI";
  return connections.mobileData ? "3G" : "NO";
}

}  // namespace velmora
