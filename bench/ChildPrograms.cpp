/*
 * Measures from a separate process, and holds both ends of the exchange. One function plays at
 * random and prints its figures as a single line; another forks a program, reads its output
 * through a pipe, and hands each line to a callback that decides when to stop it.
 */
#include "bench/ChildPrograms.h"

#include <csignal>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "soak/Monkey.h"

namespace velmora {
namespace {

constexpr std::int64_t MINUTE_MS = 60'000;
constexpr std::int64_t PLAY_MS = 10 * MINUTE_MS;

// Skips word by word to `field`, which must include its colon, and reads the number after it:
// 204800 kB gives 200. A field that is not there gives 0.
double statusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  double kilobytes = 0;
  while (status >> word && word != field) {
  }
  status >> kilobytes;
  return kilobytes / 1024;
}

}  // namespace

int playAtRandom(std::uint64_t seed) {
  soak::Monkey monkey(seed);
  monkey.givenAdvancedSave();
  monkey.play();
  const std::int64_t start = service<Clock>().elapsedMs();
  double afterFirstMinute = 0;
  for (std::int64_t played = 0; played < PLAY_MS; played = service<Clock>().elapsedMs() - start) {
    monkey.step();
    // As the window does after every turn of its loop.
    monkey.screen();
    // Zero stands for not yet taken, so later turns keep the first figure.
    if (afterFirstMinute == 0 && played >= MINUTE_MS) afterFirstMinute = statusMegabytes("VmRSS:");
  }
  fmt::print("{:.1f} {:.1f} {:.1f}\n", afterFirstMinute, statusMegabytes("VmRSS:"), statusMegabytes("VmHWM:"));
  std::fflush(stdout);
  return 0;
}

void runPrinting(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 const std::function<bool(const std::string&)>& line) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    // Reached only if execv fails; _exit leaves the buffers copied from the parent unflushed.
    _exit(127);
  }
  // While the parent held a writing end, fgets would never see the end of the output.
  close(pipeEnds[1]);
  FILE* output = fdopen(pipeEnds[0], "r");
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, output) != nullptr) {
    std::string text(buffer);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!line(text)) break;
  }
  // A child that has already ended keeps its process id until waitpid, so the signal cannot reach
  // another.
  kill(child, SIGINT);
  std::fclose(output);
  int status = 0;
  waitpid(child, &status, 0);
}

std::filesystem::path ownProgram() { return std::filesystem::read_symlink("/proc/self/exe"); }

}  // namespace velmora
