// Where this run reads its content and keeps its data (`service<Profile>()`). One profile is one device.
#pragma once

#include <filesystem>
#include <string>

namespace velmora {

struct Profile {
  /// Holds every profile, and what they share.
  std::filesystem::path dataDir;
  std::string name = "default";
  /// Holds config/ and asset/.
  std::filesystem::path contentDir;

  std::filesystem::path folder() const { return dataDir / name; }
  /// The device's temporary storage, which it empties when the game starts.
  std::filesystem::path temporaryFolder() const { return folder() / "temporary"; }
};

}  // namespace velmora
