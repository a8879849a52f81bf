#include "houseview/input/MapController.h"

#include <algorithm>
#include <cmath>

#include "config/RoomVO.h"
#include "houseview/MapEvents.h"
#include "houseview/input/RotateItemProxy.h"
#include "houseview/item/CareTip.h"
#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "platform/display/Bitmap.h"

namespace velmora {
namespace {

constexpr double DRAGGED_ALPHA = 0.5;

/// The places on the wall's face, in whole cells, where the item would cover the pressed point of it, nearest first.
std::vector<IsoPoint> spotsCovering(IsoPoint pressed, const Wall& wall, const Item& item) {
  const bool alongX = wall.axis() == Line::Axis::X;
  const double width = (alongX ? item.footprint().xSize : item.footprint().ySize) * CELL_SIZE;
  const double height = item.zSize() * CELL_SIZE;
  const double pressedAlong = alongX ? pressed.x : pressed.y;
  const double wallStart = alongX ? wall.mapPosition().x : wall.mapPosition().y;
  std::vector<std::pair<double, IsoPoint>> spots;
  for (double along = wallStart; along + width <= wallStart + wall.length() * CELL_SIZE; along += CELL_SIZE) {
    if (along > pressedAlong || along + width < pressedAlong) continue;
    for (double z = 0; z + height <= Wall::WALL_HEIGHT; z += CELL_SIZE) {
      const double distance = std::hypot(along + width / 2 - pressedAlong, z + height / 2 - pressed.z);
      spots.emplace_back(distance, alongX ? IsoPoint{along, pressed.y, z} : IsoPoint{pressed.x, along, z});
    }
  }
  std::ranges::sort(spots, {}, &std::pair<double, IsoPoint>::first);
  std::vector<IsoPoint> nearestFirst(spots.size());
  std::ranges::transform(spots, nearestFirst.begin(), &std::pair<double, IsoPoint>::second);
  return nearestFirst;
}

}  // namespace

MapController::MapController(Map* map) : MapControlBase(map), mover(*map) {}

void MapController::setStatus(Mode status) {
  const Mode old = std::exchange(_status, status);
  if (old == status) return;
  clearRefused();
  if (status == SELECT_MODE) {
    // A guide may close the panel in the middle of a drag.
    if (carrying) placeItem();
    letGoOfFocus();
    map->showAllTip();
    map->roomManager().showIcons();
    if (_stuffPanelItem && old == BUY_MODE) map->emit(MapItemEvent::CANCEL_BUY_ITEM, _stuffPanelItem.get());
  } else {
    map->roomManager().hideIcons();
    map->hideAllTip();
  }
  if (status == EDIT_MODE) {
    if (old == BUY_MODE && focusItem() != nullptr && focusItem() == _stuffPanelItem) {
      map->emit(MapItemEvent::CANCEL_BUY_ITEM, _stuffPanelItem.get());
    }
    locked = false;
    _stuffPanelItem = nullptr;
    if (focusItem() == nullptr) map->emit(CheckPlaceAreaEvent::HIDE_EFFECT);
  }
  statusChanged.dispatch();
}

void MapController::reset() {
  clearRefused();
  endPress();
  mover.removeTarget();
  _stuffPanelItem = nullptr;
  locked = dragged = carrying = false;
}

MapItemBase* MapController::stuffPanelItem() const { return _stuffPanelItem.get(); }

void MapController::setItemFromStuffPanel(MapItemBase* thing) {
  letGoOfFocus();
  dropStuffItem();
  _stuffPanelItem = share(thing);
  locked = false;

  RoomManager& rooms = map->roomManager();
  // A thing to hang leaves the walls as they are: raised, the walls between rooms would hide what stands before the
  // walls behind them, and so the places that a press cannot take.
  if (ItemTypeChecker::isWall(thing->itemData())) {
    rooms.showBackWalls();
  } else if (rooms.isWallHide()) {
    rooms.hideWalls();
  }
  setStatus(thing->itemData().id == ItemData::NO_ID ? BUY_MODE : STORAGE_MODE);
  if (thing->canBePutOn()) map->emit(CheckPlaceAreaEvent::SHOW_CANPLACE_AREA, dynamic_cast<Item*>(thing));
}

// A floor's preview stays until the next one, but its menu goes: it would offer the floor of the earlier card.
void MapController::dropStuffItem() {
  clearRefused();
  map->hideItemMenu();
  map->roomManager().cancelPreviewWallpaper();
  if (!_stuffPanelItem) return;
  map->removeMapItem(_stuffPanelItem.get());
  if (_stuffPanelItem->canBePutOn()) map->emit(CheckPlaceAreaEvent::HIDE_EFFECT);
}

void MapController::setFocusItem(Item* item, bool withRiders) {
  if (item == focusItem()) return;
  mover.setTarget(item, withRiders ? CollisionTest::getMoveTogetherItems(*map, *item) : Riders());
  item->restoreState();
  item->showGreenRect();
  showMenu(*item);
  if (item->canBePutOn()) map->emit(CheckPlaceAreaEvent::SHOW_CANPLACE_AREA, item);
}

void MapController::removeFocusItem() {
  Item* item = focusItem();
  if (item == nullptr) return;
  carrying = false;
  item->content()->setAlpha(1);
  item->hideGreenRect();
  if (item->canBePutOn()) map->emit(CheckPlaceAreaEvent::HIDE_EFFECT, item);
  const bool holdsWallItem = _stuffPanelItem && _stuffPanelItem->canPutOnWall();
  if (item->canPutOnWall() && map->roomManager().isWallHide() && !holdsWallItem) map->roomManager().hideWalls();
  map->hideItemMenu();
  mover.removeTarget();
  map->render();
}

// Only the command of this event writes where a placed item has been moved to; it also removes the focus.
void MapController::commitFocus() {
  Item* item = focusItem();
  if (item != nullptr && item != _stuffPanelItem) map->emit(MapItemEvent::MOVE_ITEM, item);
}

void MapController::letGoOfFocus() {
  commitFocus();
  removeFocusItem();
}

void MapController::placeItem() {
  const auto position = mover.placeMapItem();
  if (!position) return reverseToSourceState();
  mover.moveToPosition(*position);
  refileFocus();
  focusItem()->restoreState();
}

void MapController::reverseToSourceState() {
  if (focusItem() == nullptr) return;
  mover.moveToUndoPoint();
  refileFocus();
}

void MapController::refileFocus() {
  map->addMapItem(focusItem());
  for (const auto& rider : moveTogetherItems()) map->addMapItem(rider.get());
  map->render();
}

void MapController::rotateItem(Item& item) {
  clearRefused();
  if (!RotateItemProxy::rotate(*map, item, moveTogetherItems())) showRefusedTurn(item);
  // A placed item is turned where it stands, so a drop that fails later brings it back facing the new way. A purchase
  // still waiting to be bought goes back to where and how it was first put down.
  if (_status != BUY_MODE || &item != _stuffPanelItem.get()) item.restoreState();
  showMenu(item);
}

ItemMenu::Mode MapController::getItemMenuMode(const MapItemBase& thing) const {
  const bool buying = thing.itemData().needDeliver || (_status == BUY_MODE && &thing == _stuffPanelItem);
  return buying ? ItemMenu::Mode::BUY_MODE : ItemMenu::Mode::EDIT_MODE;
}

void MapController::showMenu(Item& item) { map->addItemMenu(&item, getItemMenuMode(item)); }

void MapController::onPress(Point point) {
  clearRefused();
  pressedItem = map->getMapItemAtPoint(point);
  grabOffset = pressedItem ? point - map->isoToLocal(pressedItem->mapPosition()) : Point();
  CareTip* tip = _status == SELECT_MODE ? map->getCareItem(point) : nullptr;
  const DeliveryStatus delivery = pressedItem ? pressedItem->itemData().deliveryStatus : DeliveryStatus::NORMAL;
  // A care tip wins over a thing that is still to be built, since the care lessons lock the screen until it is tapped;
  // a thing on its way or waiting to be signed for keeps its tap, but in a care lesson, which asks for the tip.
  const bool tipWins = tip != nullptr && (careMarksFirst || delivery == DeliveryStatus::WAIT_FOR_BUILD);
  pressHandled = delivery != DeliveryStatus::NORMAL && !tipWins;
  if (pressHandled) return pressUndelivered(*pressedItem);

  map->hideDeliveryPanel();
  if (_status == EDIT_MODE) {
    pressInEditMode();
  } else if (_status == SELECT_MODE) {
    if (tip != nullptr) tip->emit(MapMouseEvent::MAP_MOUSE_DOWN);
  } else if (!locked && _stuffPanelItem) {
    putDownStuffItem(point);
  }
}

void MapController::pressUndelivered(Item& item) {
  const DeliveryStatus status = item.itemData().deliveryStatus;
  if (status == DeliveryStatus::WAIT_FOR_BUILD) {
    map->emit(MapItemEvent::CLICK_BUILD_ITEM, &item);
  } else if (map->itemEnable() && status == DeliveryStatus::WAIT_FOR_SIGN) {
    map->emit(MapItemEvent::SIGN_FOR_ITEM, &item);
  } else if (map->itemEnable()) {
    map->showDeliveryPanel(&item);
    map->emit(MapItemEvent::SHOW_QUICK_DELIVERY, &item);
  }
}

void MapController::pressInEditMode() {
  if (focusItem() != nullptr && focusItem() != pressedItem) {
    if (pressedItem && focusItem()->canPutOnWall()) map->roomManager().hideWalls();
    letGoOfFocus();
  }
  if (pressedItem) pickPressedItem();
}

void MapController::pickPressedItem() {
  pressedItem->restoreState();
  setFocusItem(pressedItem.get());
  map->hideItemMenu();
}

void MapController::leadPressesTo(const Rect& area, Point spot) {
  ledPresses = LedPresses{.area = area, .spot = map->globalToLocal(spot)};
}

void MapController::putDownStuffItem(Point point) {
  letGoOfFocus();
  if (ledPresses && ledPresses->area.contains(map->localToGlobal(point))) point = ledPresses->spot;
  if (ItemTypeChecker::isTile(_stuffPanelItem->itemData())) {
    previewFloorAt(point);
  } else if (auto* item = dynamic_cast<Item*>(_stuffPanelItem.get())) {
    putDownFurniture(*item, point);
  } else {
    previewWallpaperAt(point);
  }
}

void MapController::previewFloorAt(Point point) {
  const RoomData* room = map->houseModel().openRoomAt(ScreenUtil::worldToTile(map->localToIso(point)));
  if (room == nullptr) return;
  map->roomManager().previewFloor(room->id(), _stuffPanelItem->itemData().gid());
  _stuffPanelItem->itemData().roomId = room->id();
  map->addItemMenuAtPos(_stuffPanelItem.get(), point, getItemMenuMode(*_stuffPanelItem));
}

void MapController::previewWallpaperAt(Point point) {
  Wall* wall = map->getMouseWall(map->localToGlobal(point));
  if (wall == nullptr) return;
  _stuffPanelItem->itemData().roomId = wall->itemData().roomId;
  map->roomManager().previewWallpaper(wall, _stuffPanelItem->itemData().gid());
  map->addItemMenuAtPos(_stuffPanelItem.get(), point, getItemMenuMode(*_stuffPanelItem));
}

std::optional<Point> MapController::freeSpotFor(Item& item, const RoomVO& room, std::span<const Point> reach) const {
  const IsoPoint before = item.mapPosition();
  const Footprint size = item.footprint();
  const double middleX = room.x() + (room.xSize() - size.xSize) / 2.0;
  const double middleY = room.y() + (room.ySize() - size.ySize) / 2.0;
  struct Candidate {
    // Nearer a back wall first, then nearer the middle.
    std::pair<int, double> rank;
    CellPoint cell;
  };
  std::vector<Candidate> candidates;
  for (int x = room.x(); x + size.xSize <= room.x() + room.xSize(); ++x) {
    for (int y = room.y(); y + size.ySize <= room.y() + room.ySize(); ++y) {
      candidates.push_back({{std::min(x - room.x(), y - room.y()), std::hypot(x - middleX, y - middleY)}, {x, y}});
    }
  }
  std::ranges::sort(candidates, {}, &Candidate::rank);
  std::optional<Point> found;
  for (const Candidate& candidate : candidates) {
    const IsoPoint corner = ScreenUtil::tileToWorld(candidate.cell);
    const Point spot = map->isoToScreen({corner.x + CELL_SIZE / 2, corner.y + CELL_SIZE / 2, 0});
    const auto fits = [&](Point offset) { return fitsUnder(item, spot + offset); };
    if (fitsUnder(item, spot) && std::ranges::all_of(reach, fits)) {
      found = spot;
      break;
    }
  }
  item.setPosition(before);
  return found;
}

void MapController::putDownFurniture(Item& item, Point point) {
  moveUnder(item, point);
  const bool hung = item.canPutOnWall() && hangNear(item, point);
  if (hung || (!item.canPutOnWall() && canPlace(item))) {
    // Should the press go on, it must not drag the new item by its hold on the rug or the table underneath.
    grabOffset = point - map->isoToLocal(item.mapPosition());
    map->emit(_status == STORAGE_MODE ? MapItemEvent::PLACE_ITEM_FROM_STORAGE : MapItemEvent::PLACE_ITEM_FROM_SHOP,
              &item, point);
    // High on a wall, it may be put up under the head-up display or above the screen's edge.
    if (hung) map->bringIntoView(item);
  } else if (pressedItem && !(item.canPutOnWall() && map->isOnWall(map->localToGlobal(point)))) {
    pickPressedItem();
  } else {
    showRefused(item);
  }
}

// It stays, red, where the press would have put it, until the next press; it is no map thing meanwhile.
void MapController::showRefused(Item& item) {
  item.validatePosition();
  item.setColorTransform(MapItemMover::REFUSED_TINT);
  map->addNode(&item);
  map->render();
  refused = share(&item);
}

// It stays red where it stands, as it was, until the next press.
void MapController::showRefusedTurn(Item& item) {
  item.setColorTransform(MapItemMover::REFUSED_TINT);
  refusedTurn = &item;
}

void MapController::clearRefused() {
  if (refusedTurn) std::exchange(refusedTurn, nullptr)->setColorTransform({});
  if (!refused) return;
  refused->setColorTransform({});
  map->removeNode(refused.get());
  refused = nullptr;
}

bool MapController::fitsUnder(Item& item, Point globalPoint) const {
  moveUnder(item, map->globalToLocal(globalPoint));
  return canPlace(item);
}

void MapController::moveUnder(Item& item, Point mapPoint) const {
  item.setPosition(ScreenUtil::tileToWorld(ScreenUtil::worldToTile(map->localToIso(mapPoint))));
}

// The thing covers the place that was pressed, as nearly centred on it as the wall and what stands before it allow.
bool MapController::hangNear(Item& item, Point point) {
  const Wall* wall = map->getMouseWall(map->localToGlobal(point));
  if (wall == nullptr) return false;
  MapItemMover::faceAwayFrom(*wall, item);
  const IsoPoint pressed = MapItemMover::getItemPositionOnWall(map->localToIso(point), *wall);
  const std::vector<IsoPoint> spots = spotsCovering(pressed, *wall, item);
  for (const IsoPoint& spot : spots) {
    item.setPosition(spot);
    if (canPlace(item)) return true;
  }
  // Refused, it shows on the wall that was pressed, over the press: on the floor below the press it would stand
  // behind the wall, out in the garden.
  item.setPosition(spots.empty() ? pressed : spots.front());
  return false;
}

void MapController::onHold() {
  Item* item = focusItem();
  if (item == nullptr || pressHandled || (locked && pressedItem != item)) {
    dragged = true;
    return dragMap();
  }
  carrying = true;
  mover.moveToMousePosition(map->pointer() - grabOffset);
  item->content()->setAlpha(DRAGGED_ALPHA);
}

void MapController::onRelease(Point) {
  Item* item = focusItem();
  carrying = false;
  if (std::exchange(dragged, false) || item == nullptr) return;
  placeItem();
  showMenu(*item);
  item->content()->setAlpha(1);
}

}  // namespace velmora
