/*
 * Runs the game on a hand-moved clock, with silent audio and recorded alerts. Moving the clock
 * goes from timer to timer and settles the event loop at each stop, so that work runs at the time
 * it was due.
 */
#include "platform/host/HeadlessHost.h"

#include "platform/audio/SilentAudio.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "platform/host/Alerts.h"
#include "platform/io/CurlTransport.h"

namespace velmora {
namespace {

constexpr int NETWORK_PATIENCE_MS = 5000;
/// Work that posts itself again for ever must not stop the clock.
constexpr int MAX_TURNS = 1000;

}  // namespace

HeadlessHost::HeadlessHost(const LaunchOptions& options, std::int64_t wallMs, std::uint64_t seed)
    : Host(options, SystemInfo::describe(options, options.width, options.height, "en_US"),
           std::make_shared<ManualClock>(wallMs), seed) {
  Runtime::current().install<Audio>(std::make_shared<SilentAudio>());
  Runtime::current().install<Alerts>(std::make_shared<RecordedAlerts>());
}

HeadlessHost::~HeadlessHost() = default;

// The cast relies on the constructor having given `Host` a `ManualClock`.
ManualClock& HeadlessHost::clock() const { return static_cast<ManualClock&>(service<Clock>()); }

Renderer& HeadlessHost::renderer() {
  Stage& stage = service<Stage>();
  if (!_renderer) _renderer = std::make_unique<Renderer>(stage, stage.stageWidth(), stage.stageHeight());
  return *_renderer;
}

void HeadlessHost::settle() {
  EventLoop& loop = service<EventLoop>();
  int turns = 0;
  do {
    loop.turn();
    if (dynamic_cast<CurlTransport*>(&service<HttpTransport>()) != nullptr) {
      // After one timeout the limit is 0, so later calls only look whether requests are still
      // open. Once none are, the flag clears and the full wait returns.
      networkStalled = !awaitRequests(networkStalled ? 0 : NETWORK_PATIENCE_MS);
    }
  } while (loop.hasPosted() && ++turns < MAX_TURNS);
}

void HeadlessHost::advanceTo(std::int64_t elapsedMs) {
  const EventLoop& loop = service<EventLoop>();
  while (clock().elapsedMs() < elapsedMs) {
    const std::int64_t due = loop.nextDue().value_or(std::chrono::milliseconds{elapsedMs}).count();
    // Going from 100 to 500, a timer overdue since 90 moves the clock to 101 and one due at 800
    // moves it to 500. The step of at least 1 ms makes the loop end.
    clock().advanceTo(std::clamp(due, clock().elapsedMs() + 1, elapsedMs));
    settle();
  }
  // Called once, after the clock has arrived, so a long advance still sends at most one frame.
  tickFrame();
  settle();
}

}  // namespace velmora
