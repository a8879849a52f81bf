/*
 * Registers the entries of bundle manifests under their names and turns them into pictures, clips
 * and sounds on demand. addBundle fills the symbol table; the three typed getters go through
 * lookUp, which checks the kind, decodes if needed and keeps the result in the symbol until
 * release drops it.
 */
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

// These serve both as the manifest's section names and as the kind stored in each symbol.
constexpr std::string_view PICTURES = "pictures";
constexpr std::string_view CLIPS = "clips";
constexpr std::string_view SOUNDS = "sounds";

std::optional<std::string> bytesOf(const Bundle& bundle, const Json& entry) {
  return bundle.read(json::toText(json::at(entry, "file")));
}

// A density below 1 counts as 1.
int densityOf(const Json& entry) { return std::max(1, json::toInt(json::at(entry, "density"))); }

Ref<Picture> decodePicture(const Bundle& bundle, const Json& entry, int density) {
  auto bytes = bytesOf(bundle, entry);
  return bytes ? Picture::packed(std::move(*bytes), density) : nullptr;
}

Ref<ClipData> decodeClip(const Bundle& bundle, const Json& entry) {
  auto clip = make<ClipData>();
  for (const Json& frame : json::elements(json::at(entry, "frames"))) {
    // The density belongs to the whole clip, not to its frames. A frame whose file cannot be read
    // stays in the list with a null picture, so later frames keep their index.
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
  const Bundle& bundle = bundles.emplace_back(std::move(*opened));
  // Names are shared across kinds: if "door" is a picture, a clip called "door" is skipped, and
  // clip("door") finds nothing.
  for (const auto kind : {PICTURES, CLIPS, SOUNDS}) {
    for (const auto& [name, entry] : json::members(json::at(bundle.manifest(), kind))) {
      symbols.try_emplace(name, Symbol{.kind = kind, .bundle = &bundle, .entry = &entry});
    }
  }
  return true;
}

template <class T, class Decode>
Ref<T> Assets::lookUp(std::string_view name, std::string_view kind, Decode decode) {
  const auto found = symbols.find(name);
  if (found == symbols.end() || found->second.kind != kind) return nullptr;
  Symbol& symbol = found->second;
  // A failed decode leaves this null, so the next lookup tries again.
  if (!symbol.decoded) symbol.decoded = decode(*symbol.bundle, *symbol.entry);
  // The cast relies on the kind check above: each getter pairs its kind with a decoder that makes
  // a T.
  return share(static_cast<T*>(symbol.decoded.get()));
}

Ref<Picture> Assets::picture(std::string_view name) {
  return lookUp<Picture>(name, PICTURES, [](const Bundle& bundle, const Json& entry) {
    auto picture = decodePicture(bundle, entry, densityOf(entry));
    // A picture is looked up to be shown, most often in the same frame.
    if (picture) picture->unpackSoon();
    return picture;
  });
}

Ref<ClipData> Assets::clip(std::string_view name) { return lookUp<ClipData>(name, CLIPS, decodeClip); }

Ref<Sound> Assets::sound(std::string_view name) {
  return lookUp<Sound>(name, SOUNDS, [name](const Bundle& bundle, const Json& entry) {
    auto bytes = bytesOf(bundle, entry);
    return bytes ? make<Sound>(std::string(name), std::move(*bytes)) : nullptr;
  });
}

void Assets::release(std::string_view name) {
  // Only the table's reference goes. While someone still holds the old object, a new lookup makes
  // a second one beside it.
  if (const auto found = symbols.find(name); found != symbols.end()) found->second.decoded = nullptr;
}

}  // namespace velmora
