/*
 * Starts a child program, watches it with `waitpid` and ends it with the object. The waiting
 * methods all go through `hasEnded`, which reaps the child once and keeps its status for later
 * calls.
 */
#include "support/Process.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Paths.h"

namespace velmora {
namespace {

// The pointers lead into `words`, which must stay unchanged while they are used. The null at the
// end marks the end of the list for `posix_spawnp`.
std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  pointers.reserve(words.size() + 1);
  for (auto& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The name keeps its "=", so a given "PATHS=x" does not displace an inherited "PATH=/bin".
    const std::string_view name(*entry, std::string_view(*entry).find('=') + 1);
    if (std::ranges::none_of(environment, [&](const std::string& given) { return given.starts_with(name); }))
      environment.emplace_back(*entry);
  }
  if (posix_spawnp(&id, command[0].c_str(), nullptr, nullptr, pointersTo(command).data(),
                   pointersTo(environment).data()) != 0) {
    throw std::runtime_error("Cannot start " + command[0]);
  }
}

Process::~Process() {
  signal(SIGTERM);
  wait();
}

std::vector<std::string> Process::game(const std::filesystem::path& dataDir, const std::vector<std::string>& options) {
  std::vector<std::string> command{paths::programs() / "velmora", "--data-dir", dataDir};
  if (std::ranges::find(options, "--content") == options.end())
    command.insert(command.end(), {"--content", paths::bakedData()});
  command.insert(command.end(), options.begin(), options.end());
  return command;
}

void Process::signal(int number) const {
  // Once the child is reaped, the system may give its id to another process, which must not get
  // the signal.
  if (!ended) kill(id, number);
}

int Process::wait() {
  hasEnded(0);
  return status;
}

bool Process::endsWithin(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!hasEnded(WNOHANG)) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(id, SIGKILL);
      // Reaps the killed child, so `status` tells of the signal.
      wait();
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds{5});
  }
  return true;
}

void Process::await(const std::string& what, const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 3min;
  while (!condition()) {
    if (hasEnded(WNOHANG) || std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("Waited in vain for " + what);
    std::this_thread::sleep_for(5ms);
  }
}

// `waitpid` answers 0 only under WNOHANG while the child still runs. An error, -1, counts as ended
// too, so no loop waits for a child that cannot be waited for.
bool Process::hasEnded(int waitOptions) { return ended = ended || waitpid(id, &status, waitOptions) != 0; }

}  // namespace velmora
