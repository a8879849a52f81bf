// Time, as the host gives it (`service<Clock>()`), and the local calendar.
#pragma once

#include <compare>
#include <cstdint>

namespace velmora {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Milliseconds since the application started; never goes back.
  virtual std::int64_t elapsedMs() const = 0;
  /// The device's clock, in milliseconds since 1970.
  virtual std::int64_t wallMs() const = 0;
};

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
