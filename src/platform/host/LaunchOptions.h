// How the game was asked to start (`service<LaunchOptions>()`), and the device it runs on (`service<SystemInfo>()`).
#pragma once

#include <optional>
#include <string>

#include "platform/core/Profile.h"

namespace velmora {

struct LaunchOptions {
  Profile profile;
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  /// Empty for the system's language.
  std::string locale;
  /// Empty for the embedded stand-in.
  std::string server;
  /// Signs the requests to that server, in place of the configured secret. Never an option, which others could see.
  std::string secret;
  bool extensions = true;
  /// Prints a line at the first frame that shows a playable house: for measuring the start.
  bool announcePlayable = false;

  /// None once --help or --version has been answered. Throws, with one clear line, on a bad option.
  static std::optional<LaunchOptions> parse(int argc, const char* const* argv);
};

struct SystemInfo {
  /// "Linux", or "Windows" when the game is to behave as on a desktop, without native extensions.
  std::string os;
  /// "en", "zh-TW", ...: the --locale option, or else the system's language.
  std::string language;
  int screenWidth = 0;
  int screenHeight = 0;

  /// The device that the options describe, on a screen of the given size.
  static SystemInfo describe(const LaunchOptions& options, int width, int height, const std::string& systemLocale);
};

}  // namespace velmora
