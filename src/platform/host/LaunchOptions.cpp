/*
 * Reads the command line into `LaunchOptions` and derives from it what the game is told about its
 * system. Defaults are filled in first, the parser overwrites those that were given, and the size
 * and the names are checked last, so a caller receives either valid options, nothing after a help
 * or version request, or an exception. The system description is a separate step, because it needs
 * the screen's size and the system's locale.
 */
#include "platform/host/LaunchOptions.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/io/Http.h"

namespace velmora {
namespace {

constexpr int SMALLEST_SIDE = 240;
constexpr int LARGEST_SIDE = 8192;
constexpr int DESKTOP_WIDTH = 800;
constexpr int DESKTOP_HEIGHT = 480;

std::filesystem::path defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules tell programs to ignore a relative path, so one is treated like an unset
  // variable.
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "velmora";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/velmora";
}

std::filesystem::path defaultContentDir() {
  std::error_code unknown;
  // The link leads to the running program, so the folder is found from any working directory. If
  // it cannot be read, the path is empty and the result is "data" in the working directory.
  return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / "data";
}

void readSize(const std::string& text, LaunchOptions& options) {
  char extra = 0;
  // The `%c` matches only when something follows the height, so exactly 2 matches are wanted:
  // "1280x720" gives 2, "1280x720p" gives 3 and "1280" gives 1. At most five characters are read
  // for each number, which keeps it within an int: "123456x720" stops after 12345, where an "x" is
  // expected.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) != 2 ||
      std::min(options.width, options.height) < SMALLEST_SIDE ||
      std::max(options.width, options.height) > LARGEST_SIDE) {
    throw std::runtime_error("--size takes a width and a height from 240 to 8192, such as 1280x720");
  }
}

void check(const LaunchOptions& options) {
  // The letter is taken as unsigned because `isalnum` is undefined for negative values, which a
  // plain char can have outside ASCII.
  const auto allowed = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '-' || letter == '_'; };
  // `all_of` is true for an empty name, hence the separate test.
  if (options.profile.name.empty() || !std::ranges::all_of(options.profile.name, allowed)) {
    throw std::runtime_error("--profile takes letters, digits, - and _ only");
  }
  if (!options.server.empty() && !isWebAddress(options.server)) {
    throw std::runtime_error("--server takes an http or https address");
  }
}

/// "zh_TW.UTF-8" gives "zh-TW" and "en_GB" gives "en": only Chinese is told apart by its region.
std::string languageCode(const std::string& locale) {
  // Without a separator the whole text is the language, as `find_first_of` then gives `npos`.
  std::string language = locale.substr(0, locale.find_first_of("_-."));
  if (language != "zh") return language;
  const auto names = [&](const char* part) { return locale.find(part) != std::string::npos; };
  // The region may stand anywhere in the text, as in "zh_Hant_HK". Chinese without one of these
  // marks, such as "zh" or "zh_SG", counts as simplified.
  return names("TW") || names("HK") || names("Hant") ? "zh-TW" : "zh-CN";
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::parse(int argc, const char* const* argv) {
  LaunchOptions options{.profile = {.dataDir = defaultDataDir(), .contentDir = defaultContentDir()}};
  std::string size = "1280x720";
  CLI::App app("Velmora: furnish a house, care for it and visit your friends.", "velmora");
  app.set_version_flag("--version", "Velmora " VELMORA_VERSION);
  app.add_option("--data-dir", options.profile.dataDir, "Where saves are kept")->type_name("DIR");
  app.add_option("--profile", options.profile.name, "The player; one profile is one device")->type_name("NAME");
  app.add_option("--content", options.profile.contentDir, "The folder that holds config/ and asset/")->type_name("DIR");
  // The option is kept so that its count can later tell a size that was given from the default.
  const auto* sizeOption =
      app.add_option("--size", size, "The window's size (1280x720, 800x480 without the extensions)")->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--locale", options.locale, "en_US or zh_TW (the system's language)")->type_name("LOCALE");
  app.add_option("--server", options.server, "A game server, in place of the built-in one")->type_name("URL");
  app.add_flag_callback(
      "--no-extensions", [&] { options.extensions = false; }, "Play without the native extensions, at 800x480");
  app.add_flag("--announce-playable", options.announcePlayable,
               "Print \"playable\" once a frame of the house has been shown, to measure the start");
  try {
    // CLI11 throws `Success` for `--help` and `--version`, and `exit` prints the text asked for.
    // Real mistakes in the arguments are other exceptions and pass on to the caller.
    app.parse(argc, argv);
  } catch (const CLI::Success& answer) {
    app.exit(answer);
    return std::nullopt;
  }
  // The desktop without extensions is a small window, as the server is told.
  if (!options.extensions && sizeOption->count() == 0) size = fmt::format("{}x{}", DESKTOP_WIDTH, DESKTOP_HEIGHT);
  // Comes after the choice of default: `--no-extensions` alone gives 800x480, but with `--size
  // 1024x768` the given size stays.
  readSize(size, options);
  check(options);
  return options;
}

// A locale from the options takes precedence over the system's.
SystemInfo SystemInfo::describe(const LaunchOptions& options, int width, int height, const std::string& systemLocale) {
  const std::string language = languageCode(options.locale.empty() ? systemLocale : options.locale);
  // Without extensions the reported screen is fixed, whatever size was passed in.
  if (!options.extensions) return {"Windows", language, DESKTOP_WIDTH, DESKTOP_HEIGHT};
  // The longer side is reported as the width, so 720x1280 becomes 1280x720.
  return {"Linux", language, std::max(width, height), std::min(width, height)};
}

}  // namespace velmora
