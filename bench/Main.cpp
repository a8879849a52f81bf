#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/ChildPrograms.h"
#include "bench/Rows.h"

namespace {

/// The console's report, which remembers whether any row ended with an error.
class Report final : public benchmark::ConsoleReporter {
 public:
  Report() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) failed = failed || run.error_occurred;
    ConsoleReporter::ReportRuns(runs);
  }

  bool failed = false;
};

constexpr std::string_view BRIEF = "--brief";
// The rows that decide their own number of turns take one or a few of them.
constexpr const char* BRIEF_TIME = "--benchmark_min_time=0.01";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == velmora::PLAY_AT_RANDOM) {
    return velmora::playAtRandom(std::stoull(argv[2]));
  }
  std::vector<char*> arguments(argv, argv + argc);
  velmora::Pass pass;
  for (char*& argument : arguments) {
    if (argument != BRIEF) continue;
    pass.brief = true;
    argument = const_cast<char*>(BRIEF_TIME);
  }
  velmora::registerHouseRows(pass);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
  Report report;
  benchmark::RunSpecifiedBenchmarks(&report);
  benchmark::Shutdown();
  return report.failed ? 1 : 0;
}
