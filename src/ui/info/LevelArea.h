// The player's level, and the bar of the experience gathered within it.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "platform/display/Sprite.h"

namespace velmora {

class FlashMovie;
class PlayerModel;
class ProgressBar;
struct TextStyle;

class LevelArea final : public Sprite {
 public:
  LevelArea();

  void update(int level, double progress);
  /// The number with the language's word for a level beside it, the word smaller, as on the star.
  static Ref<Sprite> createLevelMark(int level, const TextStyle& style);
  void flashExp();

 private:
  Ref<ProgressBar> expBar;
  Ref<DisplayObject> icon;
  Ref<Sprite> levelLabel;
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
