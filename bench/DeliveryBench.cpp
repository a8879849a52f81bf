// A dispatch and a tick must not touch the heap. To see that, this program counts every allocation it makes.
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "base/signals/Signal.h"
#include "base/tick/TickEngine.h"
#include "platform/display/Sprite.h"
#include "support/Driver.h"

namespace {

thread_local std::size_t allocationCount = 0;

}  // namespace

// Out of line, or the compiler takes the malloc and the free for a mismatch with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace velmora {
namespace {

constexpr int LISTENER_COUNT = 50;

struct Listener : Object, ITick {
  void tick(std::chrono::milliseconds elapsed) override { total += elapsed.count(); }
  void hear() { ++total; }

  std::int64_t total = 0;
};

struct HandTickEngine : TickEngineBase {
  using TickEngineBase::tick;
};

void measureWithoutAllocation(benchmark::State& state, const auto& deliver) {
  std::size_t allocations = 0;
  for ([[maybe_unused]] const auto iteration : state) {
    const std::size_t before = allocationCount;
    deliver();
    allocations += allocationCount - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations > 0) state.SkipWithError("the delivery allocated memory");
}

void signalDispatch(benchmark::State& state) {
  const Runtime runtime;
  Signal signal;
  std::vector<Ref<Listener>> listeners;
  while (listeners.size() < LISTENER_COUNT) signal.add({listeners.emplace_back(make<Listener>()), &Listener::hear});
  measureWithoutAllocation(state, [&] { signal.dispatch(); });
}
BENCHMARK(signalDispatch);

void tick(benchmark::State& state) {
  Driver driver;
  driver.start();
  HandTickEngine engine;
  std::vector<Ref<Listener>> listeners;
  while (listeners.size() < LISTENER_COUNT) {
    engine.addElement(listeners.emplace_back(make<Listener>()));
    engine.addMethod({listeners.back(), &Listener::hear});
  }
  measureWithoutAllocation(state, [&] { engine.tick(); });
}
BENCHMARK(tick);

// An event that nobody on its way listens to is not even made.
void unheardEmit(benchmark::State& state) {
  const Runtime runtime;
  const auto parent = make<Sprite>();
  auto child = parent->addNew<Sprite>();
  parent->addEventListener(Event::COMPLETE, {UNOWNED, [] {}});
  measureWithoutAllocation(state, [&] { child->emit(Event::CHANGE); });
}
BENCHMARK(unheardEmit);

}  // namespace
}  // namespace velmora
