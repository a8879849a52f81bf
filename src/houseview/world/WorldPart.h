// The world layer of the game view. It holds the home map for the whole run, and shows a friend's map in its place
// during a visit.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "platform/display/Sprite.h"

namespace velmora {

class FriendMapControl;
class ItemsModel;
class Map;
class MapController;
class NPCModel;
class WorldModel;

class WorldPart final : public Sprite {
 public:
  void initialize(WorldModel& world, ItemsModel& items, NPCModel& residents);
  /// After the user data was replaced.
  void reset();

  /// Always the home map, also during a visit.
  Map& currentMap() const;
  MapController& mapControl() const;
  /// Null at home.
  Map* friendMap() const;
  FriendMapControl* friendMapControl() const;

  void switchToFriendHome(Map* map);
  void goHome();

  /// Whether the world takes presses.
  bool enabled() const { return inputEnabled(); }
  void setEnabled(bool enabled) { setInteractive(enabled); }

 private:
  void dropFriendMap();

  Ref<Map> homeMap;
  Ref<MapController> _mapControl;
  Ref<Map> _friendMap;
  Ref<FriendMapControl> _friendMapControl;
  FrameworkViewActivator activator{this};
};

}  // namespace velmora
