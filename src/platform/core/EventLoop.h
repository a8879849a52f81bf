// The one thread's work, an event at a time (`service<EventLoop>()`). The host turns the loop; everyone else posts to
// it.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/core/Callback.h"

namespace velmora {

class EventLoop {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// Names a scheduled call: the time it is due, and its place among those due together.
  using Ticket = std::pair<std::chrono::milliseconds, std::uint64_t>;

  /// Calls back as an event of its own, after the current one. The receiver is kept until then.
  void post(const Callback<>& callback);
  /// The same, once `Clock::elapsed` has reached `due`. Timer is the convenient form.
  Ticket schedule(std::chrono::milliseconds due, const Callback<>& callback);
  void cancel(const Ticket& ticket) { scheduled.erase(ticket); }

  /// Calls back once when the current event is over and before the next, however often it is asked meanwhile.
  void afterEvent(const Callback<>& callback);
  /// Calls back on every turn, for sources that have to be asked: the network, the sound card.
  void addPoller(const Callback<>& poller) { pollers.push_back(poller); }

  /// Runs one event: reports what it throws, then makes the `afterEvent` calls and frees what was dropped.
  void runEvent(const std::function<void()>& event);
  /// Runs the pollers, the calls that are due and those posted so far.
  void turn();

  bool hasPosted() const { return !posted.empty(); }
  /// When the first scheduled call is due, as a time since the application started.
  std::optional<std::chrono::milliseconds> nextDue() const;

 private:
  std::deque<Callback<>> posted;
  std::map<Ticket, Callback<>> scheduled;
  std::vector<Callback<>> finishers;
  std::vector<Callback<>> pollers;
  std::uint64_t ticketCount = 0;
  int depth = 0;
};

}  // namespace velmora
