// Time, as the host gives it (`service<Clock>()`), and the local calendar.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace velmora {

/// A moment of the device's clock.
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

class Clock {
 public:
  virtual ~Clock() = default;

  /// Milliseconds since the application started; never goes back.
  virtual std::int64_t elapsedMs() const = 0;
  /// The device's clock, in milliseconds since 1970.
  virtual std::int64_t wallMs() const = 0;

  std::chrono::milliseconds elapsed() const { return std::chrono::milliseconds{elapsedMs()}; }
  WallTime wall() const { return WallTime{std::chrono::milliseconds{wallMs()}}; }
};

/// The server and the saves count time in whole seconds since 1970. A moment becomes such a count by dropping the part
/// of a second, or by rounding it where the count should sit nearest the moment.
inline std::int64_t serverSeconds(WallTime time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}
inline std::int64_t roundedServerSeconds(WallTime time) { return serverSeconds(time + std::chrono::milliseconds{500}); }
inline WallTime fromServerSeconds(std::int64_t seconds) { return WallTime{std::chrono::seconds{seconds}}; }
/// Milliseconds since 1970, for keys and names that are written in them.
inline std::int64_t wallMilliseconds(WallTime time) { return time.time_since_epoch().count(); }

/// A moment on the calendar of the device's time zone.
struct LocalTime {
  int year = 1970;
  int month = 1;  ///< From 1.
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static LocalTime fromSeconds(std::int64_t secondsSince1970);

  /// Fields outside their range carry over: day 32 of January is the first of February.
  std::int64_t toSeconds() const;
  /// Counts calendar days, so that the difference of two is right across a change of daylight saving.
  int dayNumber() const;

  auto operator<=>(const LocalTime&) const = default;
};

}  // namespace velmora
