/*
 * Turns a request into a command line whose first word names the program, and hands it to the
 * virtual `start`.
 */
#include "platform/io/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/io/Http.h"

namespace velmora {

void Desktop::openLink(const std::string& url) {
  if (!isWebAddress(url)) return;
  _openedLinks.push_back(url);
  start({"xdg-open", url});
}

void Desktop::showNotification(const std::string& title, const std::string& text) {
  start({"notify-send", "--", title, text});
}

void SystemDesktop::start(std::vector<std::string> command) {
  // Ended children are collected at the next start, so that they do not pile up as zombies;
  // waitpid gives 0 only for one still running, which stays listed.
  std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });

  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (auto& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (::posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0) {
    children.push_back(child);
  }
}

}  // namespace velmora
