#include "platform/host/WindowHost.h"

#include <chrono>
#include <csignal>
#include <random>

#include <fmt/format.h>

#include "platform/audio/MixerAudio.h"
#include "platform/core/Diagnostics.h"
#include "platform/display/Stage.h"
#include "platform/host/Alerts.h"
#include "platform/host/Host.h"
#include "platform/host/ProfileLock.h"
#include "platform/host/Window.h"
#include "platform/io/Desktop.h"
#include "platform/io/Http.h"

namespace velmora {
namespace {

/// In the background there are no frames, but the network and the timers still need their turns.
constexpr int BACKGROUND_TURN_MS = 50;
/// A transfer moves on only when the loop turns, and takes several turns; a reply should not wait for frames.
constexpr int TRANSFER_TURN_MS = 1;

class SystemClock final : public Clock {
 public:
  std::int64_t elapsedMs() const override { return sinceBootMs() - startMs; }
  std::int64_t wallMs() const override { return read(CLOCK_REALTIME); }

 private:
  static std::int64_t read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
  }
  /// Unlike the monotonic clock it counts while the device sleeps, and deliveries have to go on meanwhile.
  static std::int64_t sinceBootMs() { return read(CLOCK_BOOTTIME); }

  std::int64_t startMs = sinceBootMs();
};

class WindowHost : public Host {
 public:
  WindowHost(const LaunchOptions& options, Window& window)
      : Host(options, window.describeSystem(options), std::make_shared<SystemClock>(), std::random_device()()),
        window(window) {
    Runtime::current().install<Audio>(std::make_shared<MixerAudio>());
    Runtime::current().install<Desktop>(std::make_shared<SystemDesktop>());
    service<Diagnostics>().listen({UNOWNED, [](const Problem& problem) {
                                     if (problem.kind == Problem::Kind::UNCAUGHT_ERROR)
                                       fmt::print(stderr, "velmora: {}\n", problem.text);
                                   }});
  }
  ~WindowHost() { window.forgetStage(); }

  void run() {
    while (handleInput()) {
      loop.turn();
      if (!stage.isActive() || service<Clock>().elapsedMs() < nextFrameMs()) continue;
      tickFrame();
      runEvent([&] { window.present(stage); });
    }
    runEvent([&] { stage.setActive(false); });
    awaitRequests(QUIT_GRACE_MS);
  }

 private:
  int idleMs() const {
    if (loop.hasPosted()) return 0;
    const std::int64_t now = service<Clock>().elapsedMs();
    std::int64_t next = stage.isActive() ? nextFrameMs() : now + BACKGROUND_TURN_MS;
    if (service<HttpTransport>().busy()) next = std::min(next, now + TRANSFER_TURN_MS);
    const std::int64_t due = loop.nextDue().value_or(std::chrono::milliseconds{next}).count();
    return static_cast<int>(std::max<std::int64_t>(std::min(next, due) - now, 0));
  }

  /// False when the player quits; SDL also reports SIGINT and SIGTERM that way.
  bool handleInput() {
    SDL_Event event;
    for (int any = SDL_WaitEventTimeout(&event, idleMs()); any != 0; any = SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;
      runEvent([&] { window.handle(event, stage); });
    }
    return true;
  }

  Window& window;
  EventLoop& loop = service<EventLoop>();
  Stage& stage = service<Stage>();
};

}  // namespace

void runInWindow(const LaunchOptions& options, const std::function<void()>& start) {
  // SDL leaves a signal alone that is being ignored, as SIGINT is in a shell's background job.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGPIPE, SIG_IGN);
  SystemAlerts alerts;
  alertOnFailure(alerts, [&] {
    const ProfileLock lock(options.profile);
    Window window(options);
    WindowHost host(options, window);
    Runtime::current().install<Alerts>(std::make_shared<SystemAlerts>());
    host.runEvent(start);
    host.run();
  });
}

}  // namespace velmora
