// The mediators of the world part and of its maps.
#pragma once

#include "base/framework/MediatorBase.h"

namespace velmora {

class ItemsModel;
class Map;
class NPCModel;
class WorldModel;
class WorldPart;

/// Starts the home map.
class WorldMediator final : public MediatorBase {
 public:
  Inject<WorldPart> view{this};
  Inject<WorldModel> worldModel{this};
  Inject<ItemsModel> itemsModel{this};
  Inject<NPCModel> npcModel{this};

  void onRegister() override;
};

/// Turns a map's events into messages, for as long as the map is on display.
class MapMediator final : public MediatorBase {
 public:
  Inject<Map> view{this};

  void onRegister() override;

 private:
  void bindHomeEvents();
  void bindFriendEvents();
};

}  // namespace velmora
