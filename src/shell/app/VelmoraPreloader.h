// Loads the asset bundles behind the progress screen. A bundle that fails is named on standard error and counts as
// done: the start goes on, and its symbols are missing later.
#pragma once

#include "base/loading/LoaderGroup.h"
#include "platform/display/Sprite.h"

namespace velmora {

class VelmoraPreloader final : public Sprite {
 public:
  /// Starts loading with the next frame.
  VelmoraPreloader();

  Signal assetLoadComplete{this};

 private:
  void startLoading();

  Ref<LoaderGroup> bundles;
};

}  // namespace velmora
