/*
 * Wires the house: the models of items, shop, world and parts, then the commands for designing,
 * placing, selling and building, then the mediators of the map, the panel and the parts popup.
 * Most commands answer messages, while two hang on signals of the home inside the world model.
 */
#include "house/items/CheckPlaceAreaCommand.h"
#include "house/items/HandleItemCommand.h"
#include "house/items/ItemsModel.h"
#include "house/items/SellItemCommand.h"
#include "house/panel/DesignCommands.h"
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
  // The `Ref` made here ends with this statement; the injector's mapping keeps the world model,
  // and with it the home, alive for the signals used below.
  HouseModel& home = game.addSavedModel(make<WorldModel>()).home();
  game.addSavedModel(make<PartsModel>());

  game.commands.map<StartDesignHomeCommand>(MoneyAreaMessage::DESIGN_BUTTON_CLICK);
  game.commands.map<HandleItemCommand>(MapItemMessage::HANDLE_ITEM);
  game.commands.map<CheckPlaceAreaCommand>(MapItemMessage::CHECK_CAN_PLACE_AREA);
  game.commands.map<SellItemCommand>(MapItemMessage::SELL_ITEM);
  game.commands.map<ClickBuildItemCommand>(MapItemMessage::CLICK_BUILD_ITEM);
  game.commands.map<BuildRoomCommand>(BuildRoomMessage::BUILD_ROOM);
  game.commands.map<CheckWallCommand>(CommonMessage::CHECK_WALL);
  game.commands.map<OpenStuffPanelCommand>(CommonMessage::OPEN_STUFF_PANEL);
  game.commands.map<CloseStuffPanelCommand>(CommonMessage::CLOSE_STUFF_PANEL);
  // Both signals are tied after the world has been filled, so loading saved rooms does not run
  // these commands.
  game.commands.mapSignal<OpenRoomCommand>(home.buildingCompleteSignal);
  game.commands.mapSignal<RoomLockStatusCommand>(home.roomLockStatusChanged);

  game.mediators.mapView<WorldPart, WorldMediator>();
  game.mediators.mapView<StuffPanel, StuffPanelMediator>({.autoRemove = false});
  game.mediators.mapView<Map, MapMediator>();
  game.mediators.mapView<ItemPartsPopup, ItemPartsPopupMediator>();
}

}  // namespace velmora
