// The spend log: every spending of coin or cash is kept on the device and sent to the server in batches.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "base/framework/Inject.h"
#include "platform/core/Timer.h"

namespace velmora {

class IServer;

class LogManager final : public Object, public Injectable {
 public:
  static constexpr std::chrono::milliseconds SEND_LOG_DELTA_TIME{600'000};

  /// The code is one of `Config::LOG()`.
  void log(int code, int amount);
  void log(int code, const std::string& gid, int price);

  /// At each activation: sends at once unless the game was away only briefly, and then every ten minutes.
  void startSendLog();
  void stopSendLog();

 private:
  void append(std::string entry);
  void send();
  void onSent();
  void onFailed() { entriesInFlight = 0; }

  Inject<IServer> server{this};
  Timer timer;
  std::int64_t lastSendLogTime = 0;
  /// The oldest entries, which the unanswered send carries.
  std::ptrdiff_t entriesInFlight = 0;
};

}  // namespace velmora
