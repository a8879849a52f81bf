#include "platform/core/Timer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

std::int64_t fromNow(std::chrono::milliseconds delay) {
  return (service<Clock>().elapsed() + std::max(delay, std::chrono::milliseconds{0})).count();
}

}  // namespace

void Timer::once(std::chrono::milliseconds delay, const Callback<>& callback) {
  stop();
  action = callback.retained();
  period = std::chrono::milliseconds{0};
  scheduleAt(fromNow(delay));
}

void Timer::repeat(std::chrono::milliseconds interval, const Callback<>& callback) {
  stop();
  action = callback;
  period = std::max(interval, std::chrono::milliseconds{1});
  scheduleAt(fromNow(period));
}

void Timer::stop() {
  if (ticket) service<EventLoop>().cancel(*ticket);
  ticket.reset();
  action = nullptr;
}

void Timer::scheduleAt(std::int64_t dueMs) {
  ticket = service<EventLoop>().schedule(dueMs, {UNOWNED, [this] { fire(); }});
}

void Timer::fire() {
  const Callback<> current = action;
  if (period.count() > 0) {
    const std::int64_t onTime = ticket->first + period.count();
    scheduleAt(onTime > fromNow(std::chrono::milliseconds{0}) ? onTime : fromNow(period));
  } else {
    stop();
  }
  current();
}

void callAfter(std::chrono::milliseconds delay, const Callback<>& callback) {
  service<EventLoop>().schedule(fromNow(delay), callback);
}

}  // namespace velmora
