/*
 * Switches the home between designing and normal use, keeping the stuff panel, the controller's
 * mode and the NPCs in step. Closing reverses what starting did and also clears previews and
 * dimming left on the map.
 */
#include "house/panel/DesignCommands.h"

#include "base/message/MessageBus.h"
#include "config/Config.h"
#include "house/panel/StuffPanel.h"
#include "houseview/MapEvents.h"
#include "houseview/input/MapController.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/world/WorldPart.h"
#include "shell/messages/Messages.h"
#include "ui/info/InfoPart.h"

namespace velmora {

void StartDesignHomeCommand::execute() {
  infoPart->openStuffPanel();
  worldPart->currentMap().hideNPCs();
  worldPart->mapControl().setStatus(MapController::EDIT_MODE);
}

void OpenStuffPanelCommand::execute() {
  infoPart->openStuffPanel();
  // An unknown gid still opens the panel, but leaves its tab alone.
  if (const ItemVO* vo = Config::ITEMS().getItemVO(triggerEvent->gid))
    infoPart->stuffPanel->switchTab(vo->cate(), vo->subCate());
}

void CloseStuffPanelCommand::execute() {
  infoPart->closeStuffPanel();
  worldPart->mapControl().setStatus(MapController::SELECT_MODE);
  Map& map = worldPart->currentMap();
  map.hideItemMenu();
  map.showNPCs();
  RoomManager& rooms = map.roomManager();
  // Brings the walls back in line with the hidden or shown setting.
  rooms.isWallHide() ? rooms.hideWalls() : rooms.showWalls();
  rooms.resetFloor();
  rooms.cancelPreviewWallpaper();
  // Hiding needs no item: CheckPlaceAreaCommand then brightens the dimmed furniture again.
  messageBus->dispatch(MapItemMessage::CHECK_CAN_PLACE_AREA,
                       make<CheckPlaceAreaEvent>(CheckPlaceAreaEvent::HIDE_EFFECT).get());
}

}  // namespace velmora
