// A help at a friend's house. An icon jumps out of the thing, and the reward is paid when that leaves the screen.
#pragma once

#include <chrono>

#include "config/HomeCareConfig.h"
#include "platform/core/Timer.h"
#include "social/SocialCommand.h"

namespace velmora {

class ItemCareEvent;
class Map;
class NoticeTipManager;
class PlayerModel;
class PointerEvent;
class SoundManager;
class Sprite;
class WorldPart;

class FriendCareItemCommand final : public SocialCommand {
 public:
  /// The seconds after which the icon flies off by itself.
  static constexpr std::chrono::seconds FLY_DELAY{5};

  void execute() override;

 private:
  void showIcon(Map& map);
  void onIconTapped(const PointerEvent& tap);
  void fly();
  void onIconGone();
  void pay();

  Inject<ItemCareEvent> event{this};
  Inject<PlayerModel> player{this};
  Inject<WorldPart> world{this};
  Inject<NoticeTipManager> tips{this};
  Inject<SoundManager> sounds{this};
  ItemCareReward reward;
  Weak<Sprite> icon;
  Timer flyTimer;
};

}  // namespace velmora
