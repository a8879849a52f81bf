#include "bench/Comparison.h"

#include <chrono>

namespace velmora {

double secondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void compare(benchmark::State& state, const std::function<void()>& work, const std::vector<Yardstick>& yardsticks) {
  work();
  double total = 0;
  std::vector<double> totals(yardsticks.size());
  for ([[maybe_unused]] const auto iteration : state) {
    const double seconds = secondsFor(work);
    state.SetIterationTime(seconds);
    total += seconds;
    for (std::size_t index = 0; index < yardsticks.size(); ++index) totals[index] += secondsFor(yardsticks[index].work);
  }
  for (std::size_t index = 0; index < yardsticks.size(); ++index) {
    state.counters["x " + yardsticks[index].name] = total / totals[index];
  }
}

}  // namespace velmora
