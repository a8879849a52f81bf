// A host without window or sound card, whose clock moves only when told to.
#pragma once

#include <atomic>

#include "platform/host/Host.h"

namespace velmora {

class Renderer;

class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t wallMs) : wallAtStart(wallMs) {}

  std::int64_t elapsedMs() const override { return elapsed; }
  std::int64_t wallMs() const override { return wallAtStart + elapsed; }
  void advanceTo(std::int64_t elapsedMs) { elapsed = std::max(elapsed.load(), elapsedMs); }
  void setWallMs(std::int64_t wallMs) { wallAtStart = wallMs - elapsed; }

 private:
  // The embedded server reads the time from its own threads.
  std::atomic<std::int64_t> wallAtStart;
  std::atomic<std::int64_t> elapsed = 0;
};

class HeadlessHost : public Host {
 public:
  HeadlessHost(const LaunchOptions& options, std::int64_t wallMs, std::uint64_t seed);
  ~HeadlessHost();

  ManualClock& clock() const;
  /// Made at first use; nothing is drawn unless it is asked to.
  Renderer& renderer();

  /// Runs what is posted or due, and lets the real network answer, without moving the clock.
  void settle();
  /// Moves the clock, stopping at each timer on the way, and then sends one frame if one is due.
  void advanceTo(std::int64_t elapsedMs);

 private:
  std::unique_ptr<Renderer> _renderer;
  /// A request that has not been answered in good time is not waited for again.
  bool networkStalled = false;
};

}  // namespace velmora
