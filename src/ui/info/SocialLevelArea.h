// The player's social level and its bar, shown during a visit.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "platform/display/Sprite.h"

namespace velmora {

class FlashMovie;
class GameTextField;
class PlayerModel;
class ProgressBar;
class SocialLevel;

class SocialLevelArea final : public Sprite {
 public:
  SocialLevelArea();

  // Expects both values from the same moment, since the level decides what the experience is
  // measured against.
  void update(int socialLevel, int socialExp);
  void playMotion();

 private:
  Ref<ProgressBar> expBar;
  Ref<SocialLevel> badge;
  Ref<GameTextField> number;
  Ref<FlashMovie> motion;
  // Declared last, so it is constructed after the parts that update() writes to, and destroyed
  // before them.
  FrameworkViewActivator activator{this};
};

class SocialLevelAreaMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  // Reads both values afresh, so one handler serves both signals.
  void refresh();

  Inject<SocialLevelArea> view{this};
  Inject<PlayerModel> player{this};
};

}  // namespace velmora
