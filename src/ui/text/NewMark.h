// The coral burst that marks what is new, with the language's word for it written across.
#pragma once

#include <string_view>

#include "platform/display/Sprite.h"

namespace velmora {

class NewMark final : public Sprite {
 public:
  /// The burst's picture: "NewIcon", or the smaller "SmallNewIcon". The mark is named after it.
  explicit NewMark(std::string_view symbol = "NewIcon");
};

}  // namespace velmora
