/*
 * Derives the present time from a pair of readings, server and local, taken at calibration.
 */
#include "base/tick/ServerClock.h"

#include <chrono>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

std::int64_t localSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(service<Clock>().elapsed()).count();
}

}  // namespace

// Calibrated to 5000 when the local clock read 20, it answers 5010 when that clock reads 30.
std::int64_t ServerClock::getTime() const {
  return _lastCalibratedServerTime + localSeconds() - _lastCalibratedLocalTime;
}

void ServerClock::calibrate(std::int64_t seconds) {
  if (seconds <= 0) return;
  _lastCalibratedServerTime = seconds;
  _lastCalibratedLocalTime = localSeconds();
}

}  // namespace velmora
