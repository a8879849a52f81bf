// The device's network monitor. Its queries answer at once.
#pragma once

#include "shell/native/ExtensionWrapper.h"

namespace velmora {

// Reports on the network in two ways: the event is emitted when the extension sends its status
// code, with the level as text, and the queries of the wrapper ask the extension directly. Neither
// stores a state here.
class NetworkStatusEvent final : public Event {
 public:
  static constexpr EventType<NetworkStatusEvent> NETWORK_STATUS_EVENT{"NETWORK_STATUS_EVENT"};

  NetworkStatusEvent(EventType<NetworkStatusEvent> type, std::string status)
      : Event(type), networkStatus(std::move(status)) {}

  const std::string networkStatus;
};

class NetworkStatus final : public ExtensionWrapper {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static constexpr std::string_view STATUS_NO = "NO";
  static constexpr std::string_view STATUS_WIFI = "WIFI";
  static constexpr std::string_view STATUS_3G = "3G";

  NetworkStatus();

  std::string networkStatus() { return json::toText(call("networkStatus")); }
  // Without a context `call` answers null, so this query and the next one read as false.
  bool networkWifiStatus() { return json::isTruthy(call("networkWifiStatus")); }
  bool network3GStatus() { return json::isTruthy(call("network3GStatus")); }

 private:
  bool translate(const StatusEvent& status) override;
};

}  // namespace velmora
