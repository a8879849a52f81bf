#include "platform/io/Assets.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/io/Files.h"

namespace velmora {
namespace {

constexpr std::string_view PICTURES = "pictures";
constexpr std::string_view CLIPS = "clips";
constexpr std::string_view SOUNDS = "sounds";

/// Reads an entry from the bundle whenever it is needed, so that the bytes are kept no longer than that.
std::function<std::string()> readerOf(const std::shared_ptr<const Bundle>& bundle, const Json& entry) {
  return [bundle, file = json::toText(json::at(entry, "file"))] { return bundle->read(file).value_or(""); };
}

int densityOf(const Json& entry) { return std::max(1, json::toInt(json::at(entry, "density"))); }

Ref<Picture> decodePicture(const std::shared_ptr<const Bundle>& bundle, const Json& entry, int density) {
  auto read = readerOf(bundle, entry);
  const std::string bytes = read();
  return bytes.empty() ? nullptr : Picture::packed(bytes, density, std::move(read));
}

Ref<ClipData> decodeClip(const std::shared_ptr<const Bundle>& bundle, const Json& entry) {
  auto clip = make<ClipData>();
  for (const Json& frame : json::elements(json::at(entry, "frames"))) {
    clip->frames.push_back({.picture = decodePicture(bundle, frame, densityOf(entry)),
                            .offset = {json::toNumber(json::at(frame, "x")), json::toNumber(json::at(frame, "y"))}});
  }
  return clip;
}

}  // namespace

bool Assets::addBundle(std::string_view relativePath) {
  const auto file = pathInside(service<Profile>().contentDir, relativePath);
  auto opened = file ? Bundle::open(*file) : std::nullopt;
  if (!opened) return false;
  const auto& bundle = bundles.emplace_back(std::make_shared<const Bundle>(std::move(*opened)));
  for (const auto kind : {PICTURES, CLIPS, SOUNDS}) {
    for (const auto& [name, entry] : json::members(json::at(bundle->manifest(), kind))) {
      symbols.try_emplace(name, Symbol{.kind = kind, .bundle = bundle, .entry = &entry});
    }
  }
  return true;
}

template <class T, class Decode>
Ref<T> Assets::lookUp(std::string_view name, std::string_view kind, Decode decode) {
  const auto found = symbols.find(name);
  if (found == symbols.end() || found->second.kind != kind) return nullptr;
  Symbol& symbol = found->second;
  if (!symbol.decoded) symbol.decoded = decode(symbol.bundle, *symbol.entry);
  return share(static_cast<T*>(symbol.decoded.get()));
}

Ref<Picture> Assets::picture(std::string_view name) {
  return lookUp<Picture>(name, PICTURES, [](const std::shared_ptr<const Bundle>& bundle, const Json& entry) {
    auto picture = decodePicture(bundle, entry, densityOf(entry));
    // A picture is looked up to be shown, most often in the same frame.
    if (picture) picture->unpackSoon();
    return picture;
  });
}

Ref<ClipData> Assets::clip(std::string_view name) { return lookUp<ClipData>(name, CLIPS, decodeClip); }

Ref<Sound> Assets::sound(std::string_view name) {
  return lookUp<Sound>(name, SOUNDS, [name](const std::shared_ptr<const Bundle>& bundle, const Json& entry) {
    return bundle->has(json::toText(json::at(entry, "file"))) ? make<Sound>(std::string(name), readerOf(bundle, entry))
                                                              : nullptr;
  });
}

void Assets::release(std::string_view name) {
  if (const auto found = symbols.find(name); found != symbols.end()) found->second.decoded = nullptr;
}

}  // namespace velmora
