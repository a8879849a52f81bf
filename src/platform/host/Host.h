// What the window and the headless host share: the runtime, its basic services and the pace of the frames.
#pragma once

#include <functional>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/host/LaunchOptions.h"

namespace velmora {

class Host {
 public:
  /// How long requests in flight may take once the player has quit.
  static constexpr int QUIT_GRACE_MS = 2000;

  Host(const LaunchOptions& options, const SystemInfo& system, std::shared_ptr<Clock> clock, std::uint64_t seed);

  void runEvent(const std::function<void()>& event);
  /// Sends the frame event if one is due; frames that were missed are not made up for.
  void tickFrame();
  std::int64_t nextFrameMs() const;
  /// Turns the loop until every request has its answer, or that much real time has passed. True when they have.
  bool awaitRequests(int limitMs);

 private:
  Runtime runtime;
  std::int64_t nextFrame = 1;
  std::int64_t nextReturnOfFreePages = 0;
};

}  // namespace velmora
