#include "platform/core/Timer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

std::int64_t fromNow(int delayMs) { return service<Clock>().elapsedMs() + std::max(delayMs, 0); }

}  // namespace

void Timer::once(int delayMs, const Callback<>& callback) {
  stop();
  action = callback.retained();
  period = 0;
  scheduleAt(fromNow(delayMs));
}

void Timer::repeat(int periodMs, const Callback<>& callback) {
  stop();
  action = callback;
  period = std::max(periodMs, 1);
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
  if (period > 0) {
    const std::int64_t onTime = ticket->first + period;
    scheduleAt(onTime > fromNow(0) ? onTime : fromNow(period));
  } else {
    stop();
  }
  current();
}

void callAfter(int delayMs, const Callback<>& callback) { service<EventLoop>().schedule(fromNow(delayMs), callback); }

}  // namespace velmora
