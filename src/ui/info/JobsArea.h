// The jobs button, with the countdown of a running job and the badge of a finished one.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "ui/button/AssetButton.h"

namespace velmora {

class GameTextField;

class JobsArea final : public Sprite {
 public:
  JobsArea();

  const Ref<AssetButton> button;

  void setCountDown(int seconds);
  /// Shows the badge in place of the countdown, with a sound.
  void jobComplete();
  /// Hides the badge.
  void idle() { doneBadge->setVisible(false); }

 private:
  Ref<GameTextField> countDown;
  Ref<DisplayObject> doneBadge;
  FrameworkViewActivator activator{this};
};

}  // namespace velmora
