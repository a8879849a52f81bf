// Another program, running for as long as this object exists.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace velmora {

class Process {
 public:
  /// The environment is the test's own, with the given NAME=VALUE entries taking precedence.
  explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// The real game, on the baked content unless the options name another.
  static std::vector<std::string> game(const std::filesystem::path& dataDir,
                                       const std::vector<std::string>& options = {});
  /// SDL's drivers for a machine without a display or a sound card.
  static std::vector<std::string> withoutDevices() { return {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"}; }

  void signal(int number) const;
  /// Answers the status as `waitpid` gives it: 0 for a clean exit.
  int wait();
  /// Waits in real time for the program to end; when it has not, ends it by force and answers false.
  bool endsWithin(std::chrono::milliseconds limit);
  /// Waits in real time for something that the program brings about. Throws when it ends first, or takes minutes.
  void await(const std::string& what, const std::function<bool()>& condition);

 private:
  bool hasEnded(int waitOptions);

  pid_t id = 0;
  int status = 0;
  bool ended = false;
};

}  // namespace velmora
