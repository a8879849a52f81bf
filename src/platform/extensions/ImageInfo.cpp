/*
 * Lets a picture travel between extensions as a short text: writing stores the PNG in a fresh
 * folder and returns the text, while reading and removing split it and resolve its first field
 * back to the file.
 */
#include "platform/extensions/ImageInfo.h"

#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/extensions/Uuid.h"
#include "platform/io/Files.h"

namespace velmora {
namespace {

std::filesystem::path temporaryArea() { return service<Profile>().temporaryFolder(); }

/// The file that a description's fields name, when it lies within the temporary area.
std::optional<std::filesystem::path> fileOf(const std::vector<std::string>& fields) {
  // The count check also vouches for `fields[2]` and `fields[3]`, which `read` uses without
  // checking again.
  return fields.size() == 4 ? pathInside(temporaryArea(), fields[0]) : std::nullopt;
}

}  // namespace

std::string ImageInfo::writeSnapshot(std::string_view png) {
  const auto path = makeUuid() + "/Snapshots.png";
  // A true result is an error, so the caller gets the empty text.
  if (replaceFile(temporaryArea() / path, png)) return {};
  return path + "|temporary|image/png|Snapshots.png";
}

void ImageInfo::removeSnapshot(std::string_view description) {
  const auto file = fileOf(split(description, "|"));
  // The picture's own folder, never the temporary area itself.
  if (!file || file->parent_path() == temporaryArea()) return;
  std::error_code ignored;
  std::filesystem::remove_all(file->parent_path(), ignored);
}

std::optional<ImageInfo> ImageInfo::read(std::string_view description) {
  const auto fields = split(description, "|");
  const auto file = fileOf(fields);
  auto bytes = file ? readFile(*file) : std::nullopt;
  if (!bytes) return std::nullopt;
  // `filename()` drops folders from the described name, so "a/b.png" becomes "b.png" before others
  // use it in a path or header.
  return ImageInfo{
      .mediaType = fields[2], .fileName = std::filesystem::path(fields[3]).filename(), .bytes = std::move(*bytes)};
}

}  // namespace velmora
