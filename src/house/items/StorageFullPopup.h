// Tells the player that the storage takes no more.
#pragma once

#include "base/lang/Lang.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {

class StorageFullPopup final : public MessagePopup {
 public:
  StorageFullPopup() : MessagePopup(Lang::getWord("popup", "stuff_box_full"), {.width = 467, .height = 220}) {}
};

}  // namespace velmora
