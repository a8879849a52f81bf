// Runs once for each level gained: unlocks what the level brings, and queues the popups that announce it.
#pragma once

#include "base/framework/ICommand.h"

namespace velmora {

class CareItemModel;
class EffectManager;
class InfoPart;
class PlayerModel;
class ShopModel;
class SoundManager;
class WorldModel;

class PlayerLevelUpCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void unlockRooms(int level);
  void announce(int level);
  void startFireworks();

  Inject<PlayerModel> player{this};
  Inject<WorldModel> world{this};
  Inject<ShopModel> shop{this};
  Inject<CareItemModel> care{this};
  Inject<EffectManager> effects{this};
  Inject<InfoPart> infoPart{this};
  Inject<SoundManager> sounds{this};
};

}  // namespace velmora
