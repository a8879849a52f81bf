// The composition root: it makes the services, lets each feature add its models, commands and mediators, puts the game
// view on the stage and starts the game. Everything it wires lives for the whole run.
#pragma once

#include "base/framework/ContextBase.h"
#include "base/signals/Signal.h"
#include "platform/core/Json.h"

namespace velmora {

class GameView;
class Sprite;

struct GameInitSignals final : Object {
  /// Everything is mapped.
  Signal started{this};
  /// The game view is up; runs the game's first command.
  Signal completed{this};
};

class GameContext final : public ContextBase {
 public:
  void launch(Sprite* container, const Json& config, const Json& userData);

 private:
  void setUpBaseServices();
  void setUpFeatures(const Json& config, const Json& userData);

  Ref<GameView> gameView;
};

}  // namespace velmora
