// One-shot and repeating timers. They also run while the application is in the background.
#pragma once

#include <chrono>
#include <optional>

#include "platform/core/EventLoop.h"

namespace velmora {

/// Usually a field of the object it calls. Starting it again forgets the earlier start; destroying it stops it.
class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { stop(); }

  /// The receiver is kept alive until the call or `stop`.
  void once(std::chrono::milliseconds delay, const Callback<>& callback);
  /// The receiver is held weakly. Periods missed while the thread was busy are not made up for.
  void repeat(std::chrono::milliseconds interval, const Callback<>& callback);
  void stop();
  bool running() const { return ticket.has_value(); }

 private:
  void scheduleAt(std::chrono::milliseconds due);
  void fire();

  Callback<> action;
  std::optional<EventLoop::Ticket> ticket;
  std::chrono::milliseconds period{0};
};

/// Calls back once after a delay that cannot be cancelled, and keeps the receiver until then.
void callAfter(std::chrono::milliseconds delay, const Callback<>& callback);

}  // namespace velmora
