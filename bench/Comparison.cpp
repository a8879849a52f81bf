/*
 * Times a piece of work and its yardsticks by turns within each iteration, so that a slow spell of
 * the machine tends to fall on both, and reports their ratios as counters. One comparison sums
 * elapsed time, the other takes medians of processor time. Both hand their times to
 * SetIterationTime, so their rows need manual timing.
 */
#include "bench/Comparison.h"

#include <algorithm>
#include <chrono>

#include <time.h>

namespace velmora {
namespace {

// The preparation stays outside the measured time; `timeOf` brings the same clock that timed the
// work.
double turnOf(const Yardstick& yardstick, double (*timeOf)(const std::function<void()>&)) {
  if (yardstick.prepare) yardstick.prepare();
  return timeOf(yardstick.work);
}

}  // namespace

double secondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void TimedPart::time(const std::function<void()>& part) { seconds += secondsFor(part); }

void compare(benchmark::State& state, const std::function<void()>& work, const std::vector<Yardstick>& yardsticks,
             TimedPart* part) {
  work();
  // The untimed run above may have added to the part's seconds, which would raise its ratio.
  if (part != nullptr) part->seconds = 0;
  double total = 0;
  std::vector<double> totals(yardsticks.size());
  for ([[maybe_unused]] const auto iteration : state) {
    const double seconds = secondsFor(work);
    state.SetIterationTime(seconds);
    total += seconds;
    for (std::size_t index = 0; index < yardsticks.size(); ++index) {
      totals[index] += turnOf(yardsticks[index], secondsFor);
    }
  }
  for (std::size_t index = 0; index < yardsticks.size(); ++index) {
    const bool forPart = yardsticks[index].forPart && part != nullptr;
    // Work and yardstick ran equally often, so the sums compare directly: 6 s against 3 s shows 2.
    state.counters["x " + yardsticks[index].name] = (forPart ? part->seconds : total) / totals[index];
  }
}

double cpuSeconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

namespace {

double cpuSecondsFor(const std::function<void()>& work) {
  const double start = cpuSeconds();
  work();
  return cpuSeconds() - start;
}

// Takes a copy, as nth_element reorders it. Of an even number it picks the upper middle: 1, 2, 3,
// 4 gives 3.
double median(std::vector<double> values) {
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

}  // namespace

void compareCpu(benchmark::State& state, const std::function<void()>& work, const std::vector<Yardstick>& yardsticks) {
  work();
  std::vector<double> times;
  std::vector<std::vector<double>> yardstickTimes(yardsticks.size());
  for ([[maybe_unused]] const auto iteration : state) {
    times.push_back(cpuSecondsFor(work));
    state.SetIterationTime(times.back());
    for (std::size_t index = 0; index < yardsticks.size(); ++index) {
      yardstickTimes[index].push_back(turnOf(yardsticks[index], cpuSecondsFor));
    }
  }
  // A median needs at least one value, and without an iteration there is none.
  if (times.empty()) return;
  for (std::size_t index = 0; index < yardsticks.size(); ++index) {
    state.counters["x " + yardsticks[index].name] = median(times) / median(yardstickTimes[index]);
  }
}

}  // namespace velmora
