// The network monitor's native side. Wi-Fi and mobile data are both up until somebody says otherwise.
#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace velmora {

class LocalNetwork final : public ExtensionContext {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  struct Connections {
    bool wifi = true;
    bool mobileData = true;
  };

  LocalNetwork();

  void setConnections(Connections up);

 private:
  std::string status() const;

  Connections connections;
  bool monitoring = false;
};

}  // namespace velmora
