/*
 * Finds what a command acts on by going from the event to its thing and from the world part to the
 * current map, anew at each call, and holds the home value and preview steps that commands share.
 */
#include "house/items/ItemCommandBase.h"

#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/world/WorldPart.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"

namespace velmora {

MapItemBase& ItemCommandBase::thing() const { return *triggerEvent->item; }

ItemData& ItemCommandBase::data() const { return thing().itemData(); }

// A cast to a reference throws std::bad_cast when the thing is no Item, so callers settle its kind
// first.
Item& ItemCommandBase::item() const { return dynamic_cast<Item&>(thing()); }

Map& ItemCommandBase::map() const { return worldPart->currentMap(); }

MapController& ItemCommandBase::control() const { return worldPart->mapControl(); }

RoomManager& ItemCommandBase::rooms() const { return map().roomManager(); }

void ItemCommandBase::addHomeValue(int amount) const {
  // A negative amount takes value away, and the sum saturates instead of overflowing.
  playerModel->setHomeValue(saturatingAdd(playerModel->homeValue(), amount));
}

void ItemCommandBase::endPreview() const {
  if (ItemTypeChecker::isTile(data())) {
    rooms().resetFloor();
  } else if (ItemTypeChecker::isWall(data())) {
    rooms().cancelPreviewWallpaper();
    rooms().hideWalls();
  }
  map().hideItemMenu();
}

}  // namespace velmora
