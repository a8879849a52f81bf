#include "houseview/world/WorldPart.h"

#include "economy/residents/NPCModel.h"
#include "house/items/ItemsModel.h"
#include "house/rooms/WorldModel.h"
#include "houseview/input/FriendMapControl.h"
#include "houseview/input/MapController.h"
#include "houseview/map/Map.h"

namespace velmora {

void WorldPart::initialize(WorldModel& world, ItemsModel& items, NPCModel& residents) {
  // On the display first: the wall check that building asks for needs the map's mediator.
  homeMap = addNew<Map>();
  _mapControl = make<MapController>(homeMap.get());
  homeMap->initialize(&world.home(), &items, &residents);
  _mapControl->enableMode();
}

void WorldPart::reset() {
  const bool visiting = homeMap->parent() == nullptr;
  if (visiting) addChild(homeMap.get());
  _mapControl->reset();
  homeMap->refresh();
  if (visiting) removeChild(homeMap.get());
}

Map& WorldPart::currentMap() const { return *homeMap; }

MapController& WorldPart::mapControl() const { return *_mapControl; }

Map* WorldPart::friendMap() const { return _friendMap.get(); }

FriendMapControl* WorldPart::friendMapControl() const { return _friendMapControl.get(); }

void WorldPart::switchToFriendHome(Map* map) {
  homeMap->hideDeliveryPanel();
  removeChild(homeMap.get());
  dropFriendMap();
  _friendMap = share(map);
  _friendMapControl = make<FriendMapControl>(map);
  _friendMapControl->enableMode();
  addChild(map);
}

void WorldPart::goHome() {
  dropFriendMap();
  addChild(homeMap.get());
  // Back on the display, the map has its mediator again, so an arrival reaches its command.
  homeMap->finishDueDeliveries();
}

void WorldPart::dropFriendMap() {
  if (!_friendMap) return;
  std::exchange(_friendMapControl, nullptr)->dispose();
  _friendMap->dispose();
  removeChild(std::exchange(_friendMap, nullptr).get());
}

}  // namespace velmora
