#include "platform/core/EventLoop.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

void runGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    service<Diagnostics>().uncaught(error);
  }
}

}  // namespace

void EventLoop::post(const Callback<>& callback) { posted.push_back(callback.retained()); }

EventLoop::Ticket EventLoop::schedule(std::int64_t dueMs, const Callback<>& callback) {
  const Ticket ticket{dueMs, ticketCount++};
  scheduled.emplace(ticket, callback.retained());
  return ticket;
}

void EventLoop::afterEvent(const Callback<>& callback) {
  if (std::ranges::find(finishers, callback) == finishers.end()) finishers.push_back(callback.retained());
}

void EventLoop::runEvent(const std::function<void()>& event) {
  ++depth;
  runGuarded(event);
  while (depth == 1 && !finishers.empty()) {
    for (const auto& finisher : std::exchange(finishers, {})) runGuarded(std::cref(finisher));
  }
  if (--depth == 0) Object::collectGarbage();
}

void EventLoop::turn() {
  for (std::size_t index = 0; index < pollers.size(); ++index) {
    runEvent([&] { pollers[index](); });
  }
  // What these events schedule or post waits for the next turn, so that a turn always ends.
  const std::int64_t now = service<Clock>().elapsedMs();
  const Ticket limit{now, ticketCount};
  while (!scheduled.empty() && scheduled.begin()->first < limit) {
    runEvent([&] { scheduled.extract(scheduled.begin()).mapped()(); });
  }
  for (std::size_t count = posted.size(); count > 0 && !posted.empty(); --count) {
    runEvent([&] {
      const Callback<> next = std::move(posted.front());
      posted.pop_front();
      next();
    });
  }
}

std::optional<std::int64_t> EventLoop::nextDueMs() const {
  if (scheduled.empty()) return std::nullopt;
  return scheduled.begin()->first.first;
}

}  // namespace velmora
