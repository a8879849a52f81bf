// The player's level, and the bar of the experience gathered within it.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "platform/display/Sprite.h"

namespace velmora {

class FlashMovie;
class IconLabel;
class PlayerModel;
class ProgressBar;

class LevelArea final : public Sprite {
 public:
  LevelArea();

  void update(int level, double progress);
  void flashExp();

 private:
  Ref<ProgressBar> expBar;
  Ref<DisplayObject> icon;
  Ref<IconLabel> levelLabel;
  Ref<FlashMovie> flash;
  FrameworkViewActivator activator{this};
};

class LevelAreaMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void refresh();

  Inject<LevelArea> view{this};
  Inject<PlayerModel> player{this};
};

}  // namespace velmora
