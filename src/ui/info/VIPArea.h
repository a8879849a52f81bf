// The badge that opens the VIP popup.
#pragma once

#include "ui/button/AssetButton.h"

namespace velmora {

class VIPArea final : public Sprite {
 public:
  VIPArea() { addNew<AssetButton>("VIPIcon"); }
};

}  // namespace velmora
