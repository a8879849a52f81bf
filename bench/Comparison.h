// Speed is judged by ratios within one run: a piece of work is timed in turns with the limit that it is held against.
#pragma once

#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace velmora {

struct Yardstick {
  /// Heads the column that shows how many times as long the work takes.
  std::string name;
  std::function<void()> work;
  /// Runs, untimed, before each turn of the work: a yardstick that follows the stage takes in its present state.
  std::function<void()> prepare = {};
  /// Does only the part of the work that is timed apart, and is held against that part.
  bool forPart = false;
};

/// The time of a part of the work, taken apart from the rest.
struct TimedPart {
  void time(const std::function<void()>& part);
  double seconds = 0;
};

double secondsFor(const std::function<void()>& work);

/// Reports the time of `work`, and its ratio to each yardstick: to those for a part, the ratio of that part's time.
void compare(benchmark::State& state, const std::function<void()>& work, const std::vector<Yardstick>& yardsticks = {},
             TimedPart* part = nullptr);
/// The processor's time of all the process's threads.
double cpuSeconds();
/// The same as `compare` in the processor's time of the whole process, with ratios of the medians, which a busy machine
/// or an odd frame moves far less than a total.
void compareCpu(benchmark::State& state, const std::function<void()>& work, const std::vector<Yardstick>& yardsticks);

}  // namespace velmora
