// Collects what the stages make and writes it out as the game's data folder. For use from one thread.
#pragma once

#include <array>
#include <map>

#include "frame/ContentError.h"
#include "frame/Files.h"

namespace velmora::bake {

inline constexpr std::array<std::string_view, 2> LOCALES{"en_US", "zh_TW"};

/// ITEMS stands for the eleven item bundles, over which pictures are spread by name.
enum class Bundle { ITEMS, LOCALE, MOTION, SOUND, UI, UI2, BUILTIN };

/// One frame of a clip; x and y lead from the clip's origin to the frame's top-left corner, in logical pixels.
struct ClipFrame {
  std::string png;
  int x = 0;
  int y = 0;
};

class Output {
 public:
  /// A symbol that starts with a digit is stored with the "A" that the game puts in front of it.
  void addPicture(Bundle bundle, const std::string& symbol, std::string png, const Origin& origin);
  /// Refuses a looping clip of fewer than two frames.
  void addClip(const std::string& name, std::vector<ClipFrame> frames, bool loops, const Origin& origin);
  void addSound(const std::string& name, std::string wav, const Origin& origin);

  /// `texts` maps each locale to its text. Refuses a missing locale and placeholders that differ between locales.
  void addWord(const std::string& group, const std::string& key, const Json& texts, const Origin& origin);
  bool hasWord(const std::string& group, const std::string& key) const;

  /// A section of the configuration, empty until a stage fills it. The reference lasts as long as the output.
  Json& section(const std::string& name) { return sections[name]; }

  /// Any other file, by its path within the data folder.
  void addFile(const std::filesystem::path& path, std::string bytes);
  bool hasFile(const std::filesystem::path& path) const { return files.contains(path); }

  /// Touches only the files whose bytes change.
  void write(const std::filesystem::path& folder) const;

 private:
  struct Archive {
    Json manifest = {{"pictures", Json::object()}, {"clips", Json::object()}, {"sounds", Json::object()}};
    std::map<std::string, std::string> entries;
  };

  void claim(const std::string& name, const Origin& origin);
  Json configuration() const;

  std::map<std::string, Archive> archives;
  std::map<std::string, std::filesystem::path> sourceOfName;
  std::map<std::string, std::map<std::string, Json>> words;
  std::map<std::string, Json> sections;
  std::map<std::filesystem::path, std::string> files;
};

}  // namespace velmora::bake
