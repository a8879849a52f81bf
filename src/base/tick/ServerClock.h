// The game's present time: the time it was calibrated to plus what has elapsed since, so that changing the device's
// clock during a run moves nothing.
#pragma once

#include <cstdint>

#include "platform/core/Object.h"

namespace velmora {

class ServerClock final : public Object {
 public:
  /// Whole seconds since 1970.
  std::int64_t getTime() const;
  /// A time of 0 or less is ignored.
  void calibrate(std::int64_t seconds);

  std::int64_t lastCalibratedServerTime() const { return _lastCalibratedServerTime; }
  /// In whole seconds since the application started.
  std::int64_t lastCalibratedLocalTime() const { return _lastCalibratedLocalTime; }

 private:
  std::int64_t _lastCalibratedServerTime = 0;
  std::int64_t _lastCalibratedLocalTime = 0;
};

}  // namespace velmora
