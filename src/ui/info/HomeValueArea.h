// The counter of the house's value.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class FlashMovie;
class GameTextField;
class PlayerModel;

class HomeValueArea final : public Sprite {
 public:
  HomeValueArea();

  /// Shows the player's home value, now and after every change.
  void fillModel(PlayerModel* model);
  void flashHomeValue();

 private:
  void showValue();

  Weak<PlayerModel> player;
  Ref<GameTextField> label;
  Ref<FlashMovie> flash;
};

}  // namespace velmora
