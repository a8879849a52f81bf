#include "house/items/CheckPlaceAreaCommand.h"
#include "house/items/ItemsModel.h"
#include "house/panel/StuffPanel.h"
#include "house/panel/StuffPanelMediator.h"
#include "house/parts/ItemPartsPopup.h"
#include "house/parts/ItemPartsPopupMediator.h"
#include "house/rooms/RoomCommands.h"
#include "house/rooms/WorldModel.h"
#include "house/shop/ShopModel.h"
#include "houseview/MapEvents.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldMediators.h"
#include "houseview/world/WorldPart.h"
#include "shell/app/features/Features.h"

namespace velmora {

void setUpHouse(const Composition& game) {
  game.addSavedModel(make<ItemsModel>());
  game.injector.mapValue(make<ShopModel>())->initialize();
  HouseModel& home = game.addSavedModel(make<WorldModel>()).home();
  game.addSavedModel(make<PartsModel>());

  game.commands.map<CheckPlaceAreaCommand>(MapItemMessage::CHECK_CAN_PLACE_AREA);
  game.commands.map<ClickBuildItemCommand>(MapItemMessage::CLICK_BUILD_ITEM);
  game.commands.map<BuildRoomCommand>(BuildRoomMessage::BUILD_ROOM);
  game.commands.map<CheckWallCommand>(CommonMessage::CHECK_WALL);
  game.commands.mapSignal<OpenRoomCommand>(home.buildingCompleteSignal);
  game.commands.mapSignal<RoomLockStatusCommand>(home.roomLockStatusChanged);

  game.mediators.mapView<WorldPart, WorldMediator>();
  game.mediators.mapView<StuffPanel, StuffPanelMediator>({.autoRemove = false});
  game.mediators.mapView<Map, MapMediator>();
  game.mediators.mapView<ItemPartsPopup, ItemPartsPopupMediator>();
}

}  // namespace velmora
