// What all buttons share: they take pointer input as a whole, and leave the reaction to whoever listens to them.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class ButtonBase : public Sprite {
 protected:
  ButtonBase() {
    setChildInputEnabled(false);
    setHandCursor(true);
  }
};

}  // namespace velmora
