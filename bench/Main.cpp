#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/ChildPrograms.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == velmora::PLAY_AT_RANDOM) {
    return velmora::playAtRandom(std::stoull(argv[2]));
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
