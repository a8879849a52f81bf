// The pictures of the bundles, by symbol. A picture is shared by every bitmap that shows it, so nobody draws into one
// without asking for a clone.
#pragma once

#include <string_view>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace velmora::Asset {

bool hasAsset(std::string_view symbol);

/// Empty when there is no such picture.
Ref<Picture> getBMD(std::string_view symbol, bool clone = false);

/// A missing picture shows as nothing, and is told to Diagnostics.
Ref<Bitmap> getBitmap(std::string_view symbol, bool clone = false);
/// The variant of a picture for the device's locale.
Ref<Bitmap> getLocaleBitmap(std::string_view name);
/// The symbol of the picture drawn for the player's language, for a picture with words in it.
std::string localeSymbol(std::string_view name);
/// The bitmap in a container, which can take pointer input.
Ref<Sprite> getSprite(std::string_view symbol, bool clone = false);

}  // namespace velmora::Asset
