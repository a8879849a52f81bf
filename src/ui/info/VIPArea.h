// The badge that opens the VIP popup: a crown on a disc, with the word below it.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class VIPArea final : public Sprite {
 public:
  VIPArea();
};

}  // namespace velmora
