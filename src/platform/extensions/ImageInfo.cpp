#include "platform/extensions/ImageInfo.h"

#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/extensions/Uuid.h"
#include "platform/io/Files.h"

namespace velmora {
namespace {

std::filesystem::path temporaryArea() { return service<Profile>().temporaryFolder(); }

}  // namespace

std::string ImageInfo::writeSnapshot(std::string_view png) {
  const auto path = makeUuid() + "/Snapshots.png";
  if (replaceFile(temporaryArea() / path, png)) return {};
  return path + "|temporary|image/png|Snapshots.png";
}

std::optional<ImageInfo> ImageInfo::read(std::string_view description) {
  const auto fields = split(description, "|");
  const auto file = fields.size() == 4 ? pathInside(temporaryArea(), fields[0]) : std::nullopt;
  auto bytes = file ? readFile(*file) : std::nullopt;
  if (!bytes) return std::nullopt;
  return ImageInfo{
      .mediaType = fields[2], .fileName = std::filesystem::path(fields[3]).filename(), .bytes = std::move(*bytes)};
}

}  // namespace velmora
