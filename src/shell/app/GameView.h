// The game's root view: the layers, and on them the two permanent parts of the screen.
#pragma once

#include "base/game/GameViewBase.h"

namespace velmora {

class IInjector;

class GameView final : public GameViewBase {
 public:
  /// Builds the world and then the head-up display. The view must be on the stage, so that each gets its mediator.
  void launch(IInjector& injector);
};

}  // namespace velmora
