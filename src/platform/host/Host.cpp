#include "platform/host/Host.h"

#include <chrono>
#include <thread>

#include <malloc.h>

#include "platform/core/Diagnostics.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/io/CurlTransport.h"

namespace velmora {
namespace {

constexpr std::int64_t RETURN_FREE_PAGES_FRAMES = 10 * Stage::FRAMES_PER_SECOND;

}  // namespace

Host::Host(const LaunchOptions& options, const SystemInfo& system, std::shared_ptr<Clock> clock, std::uint64_t seed) {
  // Pictures, rasters and frames come and go by the megabyte. Given pages of their own they go back to the system when
  // freed, rather than leaving holes that the heap keeps; and the heap gives back its free top sooner.
  mallopt(M_MMAP_THRESHOLD, 64 << 10);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
  // What is made first ends last, and every timer needs the loop until it is gone.
  runtime.install<Clock>(std::move(clock));
  runtime.get<Diagnostics>();
  runtime.get<EventLoop>();
  runtime.install<Random>(std::make_shared<Random>(seed));
  runtime.install<LaunchOptions>(std::make_shared<LaunchOptions>(options));
  runtime.install<Profile>(std::make_shared<Profile>(options.profile));
  runtime.install<SystemInfo>(std::make_shared<SystemInfo>(system));
  runtime.install<HttpTransport>(std::make_shared<CurlTransport>());
  runtime.get<Stage>().setStageSize(system.screenWidth, system.screenHeight);
}

void Host::runEvent(const std::function<void()>& event) { runtime.get<EventLoop>().runEvent(event); }

void Host::tickFrame() {
  const std::int64_t now = runtime.get<Clock>().elapsedMs();
  if (now < nextFrameMs()) return;
  nextFrame = now * Stage::FRAMES_PER_SECOND / 1000 + 1;
  runEvent([&] { runtime.get<Stage>().enterFrame(); });
  // Freed small blocks lie scattered over the heap, which the allocator does not give back on its own.
  if (nextFrame >= nextReturnOfFreePages) {
    malloc_trim(0);
    nextReturnOfFreePages = nextFrame + RETURN_FREE_PAGES_FRAMES;
  }
}

std::int64_t Host::nextFrameMs() const {
  return (nextFrame * 1000 + Stage::FRAMES_PER_SECOND - 1) / Stage::FRAMES_PER_SECOND;
}

bool Host::awaitRequests(int limitMs) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (runtime.get<HttpTransport>().busy()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(500us);
    runtime.get<EventLoop>().turn();
  }
  return true;
}

}  // namespace velmora
