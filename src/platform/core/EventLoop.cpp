#include "platform/core/EventLoop.h"

#include <algorithm>
#include <exception>

#include "platform/core/Clock.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

/// What is thrown that is no error object, reported by the same road with the plain word that such a throw gets.
struct ThrownValue final : std::exception {
  const char* what() const noexcept override { return "error"; }
};

void runGuarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    service<Diagnostics>().uncaught(error);
  } catch (...) {
    service<Diagnostics>().uncaught(ThrownValue());
  }
}

}  // namespace

void EventLoop::post(const Callback<>& callback) { posted.push_back(callback.retained()); }

EventLoop::Ticket EventLoop::schedule(std::chrono::milliseconds due, const Callback<>& callback) {
  const Ticket ticket{due, ticketCount++};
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
  const Ticket limit{service<Clock>().elapsed(), ticketCount};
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

std::optional<std::chrono::milliseconds> EventLoop::nextDue() const {
  if (scheduled.empty()) return std::nullopt;
  return scheduled.begin()->first.first;
}

}  // namespace velmora
