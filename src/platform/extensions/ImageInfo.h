// How a screenshot is handed to the photo album and the mail composer: as a temporary file, described by a text of the
// form `folder/Snapshots.png|temporary|image/png|Snapshots.png`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct ImageInfo {
  /// Writes the PNG into a new temporary folder and describes it. Empty on failure. Earlier pictures stay until the
  /// temporary area is emptied, at the next start, or until `removeSnapshot`.
  static std::string writeSnapshot(std::string_view png);
  /// Removes the folder that `writeSnapshot` made for the described picture; a description of anything else is ignored.
  static void removeSnapshot(std::string_view description);
  /// Nothing when the text is malformed or the file is gone.
  static std::optional<ImageInfo> read(std::string_view description);

  std::string mediaType;
  std::string fileName;
  std::string bytes;
};

}  // namespace velmora
