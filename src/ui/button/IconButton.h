// An icon of any size and a text, on a green back that fits around them.
#pragma once

#include "ui/button/ButtonBase.h"

namespace velmora {

class IconButton : public ButtonBase {
 public:
  /// `padding` is the gap between the icon and the text.
  IconButton(const std::string& text, DisplayObject* icon, int padding);
  IconButton(const std::string& text, std::string_view iconSymbol, int padding);
};

}  // namespace velmora
