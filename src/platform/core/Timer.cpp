/*
 * Books callbacks on the event loop by the clock's elapsed time. A start cancels the earlier
 * ticket, and a repeating timer books its next call before it makes the current one.
 */
#include "platform/core/Timer.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

std::chrono::milliseconds fromNow(std::chrono::milliseconds delay) {
  return service<Clock>().elapsed() + std::max(delay, std::chrono::milliseconds{0});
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
  // At least 1 ms, since `fire` takes a zero period for a one-shot.
  period = std::max(interval, std::chrono::milliseconds{1});
  scheduleAt(fromNow(period));
}

void Timer::stop() {
  if (ticket) service<EventLoop>().cancel(*ticket);
  ticket.reset();
  action = nullptr;
}

void Timer::scheduleAt(std::chrono::milliseconds due) {
  ticket = service<EventLoop>().schedule(due, {UNOWNED, [this] { fire(); }});
}

void Timer::fire() {
  // A copy, because `stop` clears the action and the callback may restart or destroy this timer.
  const Callback<> current = action;
  if (period.count() > 0) {
    const std::chrono::milliseconds onTime = ticket->first + period;
    // With a period of 100 due at 1000, firing at 1030 books 1100, but firing at 1250 books 1350.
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
