/*
 * Sorts each release on a friend's map into help, drag or tap. The press point kept by onPress is
 * measured against the release, and a tap goes on to offerCopy, which looks for an item first and
 * then for a wall or floor.
 */
#include "houseview/input/FriendMapControl.h"

#include "house/shop/ShopModel.h"
#include "houseview/MapEvents.h"
#include "houseview/item/CareTip.h"
#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"

namespace velmora {
namespace {

/// In screen pixels, on either axis.
constexpr double TAP_DISTANCE = 10;

// Tests the pointer from itemData first, because vo() is used as a reference afterwards.
bool isForSale(const MapItemBase& thing) {
  return thing.itemData().vo() != nullptr && thing.vo().cate() != ShopModel::SYSTEM_CATE;
}

}  // namespace

void FriendMapControl::onRelease(Point point) {
  const Point moved = map->localToGlobal(point) - map->localToGlobal(pressPoint);
  // The tip is asked before the distance is measured, and regardless of whether buying is enabled.
  if (CareTip* tip = map->getCareItem(point)) {
    tip->emit(MapMouseEvent::MAP_MOUSE_DOWN);
  } else if (std::abs(moved.x) >= TAP_DISTANCE || std::abs(moved.y) >= TAP_DISTANCE) {
    // One axis is enough: a move of (9, 9) is still a tap, (10, 0) is not.
    map->hideItemMenu();
  } else if (_enableFriendBuy) {
    offerCopy(point);
  }
}

void FriendMapControl::offerCopy(Point point) {
  if (Item* item = map->getMapItemAtPoint(point)) {
    // An item under the point ends the search even if it gets no menu, so the wall or floor behind
    // it is not offered instead.
    if (!item->itemData().needsCare() && isForSale(*item)) map->addItemMenu(item, ItemMenu::Mode::FRIEND_MODE);
  } else if (MapItemBase* surface = wallOrFloorAt(point); surface != nullptr && isForSale(*surface)) {
    map->addItemMenuAtPos(surface, point, ItemMenu::Mode::FRIEND_MODE);
  }
}

// A wall comes before the floor, and a point outside the open rooms gives null.
MapItemBase* FriendMapControl::wallOrFloorAt(Point point) const {
  if (Wall* wall = map->getMouseWall(map->localToGlobal(point))) return wall;
  const RoomData* room = map->houseModel().openRoomAt(ScreenUtil::worldToTile(map->localToIso(point)));
  return room != nullptr ? map->roomManager().getTileItem(room->id()) : nullptr;
}

}  // namespace velmora
