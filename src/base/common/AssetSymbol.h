// Pictures by symbol. A symbol that starts like a number, as an item's gid does, is stored with an "A" in front.
#pragma once

#include <string>
#include <string_view>

#include "platform/display/Picture.h"

namespace velmora::AssetSymbol {

std::string definitionName(std::string_view symbol);

/// The shared picture, for a look that need not exist; empty when it does not.
Ref<Picture> findPicture(std::string_view symbol);
/// The same for one that should: its absence is told to Diagnostics.
Ref<Picture> getPicture(std::string_view symbol);

}  // namespace velmora::AssetSymbol
