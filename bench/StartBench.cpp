#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>

#include "platform/display/Renderer.h"
#include "shell/app/Velmora.h"
#include "support/Driver.h"

namespace velmora {
namespace {

/// From the start of a new installation to its first picture. The embedded server must not show in it.
void firstFrame(benchmark::State& state, const char* server) {
  for (auto iteration : state) {
    benchmark::DoNotOptimize(iteration);
    Driver game;
    game.options.server = server;
    game.start([&] {
      const auto start = std::chrono::steady_clock::now();
      Velmora::start();
      Renderer(game.stage(), game.options.width, game.options.height).render();
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    });
  }
}
BENCHMARK_CAPTURE(firstFrame, otherServer, "http://127.0.0.1:1")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstFrame, embeddedServer, "")->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
