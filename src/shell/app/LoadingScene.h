// The start picture and the logo, shown while the configuration and the user data are made ready.
#pragma once

#include "base/common/IDisposable.h"
#include "platform/display/Sprite.h"

namespace velmora {

class LoadingScene final : public Sprite, public IDisposable {
 public:
  LoadingScene();

  /// Tells the player that the game cannot start.
  void showFailure();
  /// Frees the two large pictures, which nothing shows again.
  void dispose() override;
};

}  // namespace velmora
