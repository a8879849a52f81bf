// What the game asks of the desktop around it: opening a link and showing a notification.
#pragma once

#include <string>
#include <vector>

namespace velmora {

/// Only remembers what it was asked, which is all that a run without a desktop wants.
class Desktop {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  virtual ~Desktop() = default;

  /// Opens an http or https address in the player's browser; any other address is ignored.
  void openLink(const std::string& url);
  void showNotification(const std::string& title, const std::string& text);

  const std::vector<std::string>& openedLinks() const { return _openedLinks; }

 private:
  /// Starts the program named by the first word, without a shell and without waiting for it.
  virtual void start(std::vector<std::string> /*command*/) {}

  std::vector<std::string> _openedLinks;
};

/// Hands links and notifications to the freedesktop.org tools, where they are installed.
class SystemDesktop final : public Desktop {
 private:
  void start(std::vector<std::string> command) override;

  std::vector<int> children;
};

}  // namespace velmora
