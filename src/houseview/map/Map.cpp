/*
 * Shows one house: turns the saved things into nodes of the scene, moves the camera over them,
 * finds them by point and pins menus and panels to them. `initialize` has to come first, with a
 * house that is already filled, since it sets the models and managers that the rest relies on.
 * `build` hands walls and floors to the room manager and places the other things; `refresh`
 * empties the map and runs it again. An item on the map is known to the scene, the picker and
 * `mapItemArray`, which `addMapItem` and `removeMapItem` keep in step.
 */
#include "houseview/map/Map.h"

#include "config/Config.h"
#include "houseview/MapEvents.h"
#include "houseview/item/CareTip.h"
#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/MapInfo.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "houseview/map/isomap/TileFactory.h"
#include "houseview/npc/NPCManager.h"
#include "houseview/panels/StatusPopups.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "shell/Game.h"

namespace velmora {
namespace {

/// Shows the first room whole, walls and all.
constexpr double START_ZOOM = 0.75;
constexpr double GLIDE_SECONDS = 0.5;
constexpr double MENU_GAP = 10;
constexpr Point MENU_BESIDE_TAP{100, 0};

/// A step toward the outside stops at the limit; from beyond it, only steps back are allowed.
double limitedStep(double from, double step, double low, double high) {
  // With limits 0 and 100, a step of 30 from 90 stops at 100. From 120 the upper bound widens to
  // 120, so a step of 10 goes nowhere, while one of -30 reaches 90. Both bounds take in `from`, so
  // `std::clamp` gets them in the right order even if the limits have crossed.
  return std::clamp(from + step, std::min(low, from), std::max(high, from));
}

}  // namespace

// The initialisers depend on the order of the members: `mapRender` is made before `view`, which
// shares its viewport, and `_mapInfo` is given that view.
Map::Map(bool isAtHome)
    : _isAtHome(isAtHome),
      mapRender(*this, Config::DEVICE().width(), Config::DEVICE().height()),
      view(share(mapRender.viewport())),
      _mapInfo(addNew<MapInfo>(view.get())),
      itemMenu(make<ItemMenu>()) {
  view->backgroundLayer()->addChild(TileFactory::createBG().get());
  view->setZoom(START_ZOOM);
  // Panels and the head-up display then move over a kept picture of the house instead of repainting it.
  setBackdrop(true);
}

void Map::initialize(HouseModelBase* houseModel, IMapItemsModel* items, NPCModelBase* residents) {
  house = share(houseModel);
  itemsModel = items;
  // `itemsModel` is a plain pointer; this counted reference to the same object is what keeps it
  // valid.
  itemsOwner = share(dynamic_cast<Object*>(items));
  // Has to precede `build`, which files things by cell. `refresh` need not repeat it, since the
  // size follows from the configured rooms and not from the record.
  picker.setMapSize(mapWidth(), mapHeight());
  _npcManager = make<NPCManager>(this, residents);
  _roomManager = make<RoomManager>(this);
  build();
  startMoveNPC();
}

void Map::refresh() {
  hideItemMenu();
  hideDeliveryPanel();
  // The picker and `mapItemArray` are emptied before the scene, because the array's plain pointers
  // must not outlast things that the scene lets go.
  picker.removeAll();
  mapItemArray.clear();
  mapRender.removeAll();
  build();
}

void Map::finishDueDeliveries() {
  // Each arrival runs its command, which may change the list.
  std::vector<Ref<Item>> items;
  // Counted references, so an item that a command takes off the map still exists when its turn
  // comes.
  for (Item* item : mapItemArray) items.push_back(share(item));
  for (const Ref<Item>& item : items) item->checkArrival();
}

void Map::build() {
  std::vector<Ref<Wall>> walls;
  std::vector<Ref<Item>> floors;
  // Walls and floors are collected for the room manager, while the rest is placed at once.
  // Anything that is neither a Wall nor an Item makes the reference cast throw.
  for (const auto& thing : MapItemList(itemsModel->getItemsByHouseId(RoomsConfig::DEFAULT_HOUSE))) {
    if (auto* wall = dynamic_cast<Wall*>(thing.get())) {
      walls.emplace_back(share(wall));
    } else if (auto& item = dynamic_cast<Item&>(*thing); ItemTypeChecker::isTile(item.itemData())) {
      floors.emplace_back(share(&item));
    } else if (item.itemData().vo() != nullptr) {  // What the catalogue lacks is kept, but cannot be shown.
      place(item);
    }
  }
  _npcManager->reset();
  _roomManager->initRoom(std::move(walls), std::move(floors));
  render();
  // Comes after `initRoom`, whose last step moves the view to the first room: which things are on
  // the screen depends on that.
  unpackThingsInView();
}

// Otherwise the first frame of a large house unpacks the pictures of all the things in view one after another; the
// unpacking threads make them side by side while the start goes on.
void Map::unpackThingsInView() const {
  const Stage& stage = service<Stage>();
  const Rect screen{0, 0, 1.0 * stage.stageWidth(), 1.0 * stage.stageHeight()};
  for (const Item* item : mapItemArray) {
    if (item->globalBounds().intersects(screen)) unpackAhead(*item);
  }
}

void Map::place(Item& item) {
  // A thing that reaches beyond the grid, or whose room is not open, goes to storage and never
  // gets onto the scene.
  if (!isAvailable(item)) return itemsModel->addItemToStorage(&item.itemData());
  item.render();
  addMapItem(&item);
  if (_isAtHome) {
    item.checkDeliveryStatus();
  } else {
    item.checkFriendStatus();
  }
  if (!item.itemData().needsCare()) return;
  item.addCareTip(item.vo().careType().value_or(ItemCareType::FIX));
  // Tips may have been hidden before this thing was placed, as on a `refresh`, so the flag is
  // applied here too.
  if (_isCareItemHide) item.hideTip();
}

bool Map::isAvailable(const Item& item) const {
  // The whole footprint has to fit: on a map 15 cells wide, a thing of 2 cells may stand at x 13
  // but not at 14. The room that is checked is the one saved with the item, not the one found at
  // its cell.
  const CellPoint cell = item.tilePos();
  return cell.x >= 0 && cell.y >= 0 && cell.x + item.footprint().xSize <= mapWidth() &&
         cell.y + item.footprint().ySize <= mapHeight() && house->isRoomEnable(item.itemData().roomId);
}

HouseModelBase& Map::houseModel() const { return *house; }

int Map::mapWidth() const { return house->xSize(); }

int Map::mapHeight() const { return house->ySize(); }

RoomManager& Map::roomManager() const { return *_roomManager; }

NPCManager& Map::npcManager() const { return *_npcManager; }

MapInfo& Map::mapInfo() const { return *_mapInfo; }

Rect Map::allowedViewPoints() const {
  // Half the screen in projected units. A screen of 1000 by 600 at zoom 0.5 gives 1000 by 600, so
  // the view point has to stay 1000 from the lawn's left and right edges.
  const Point half = Point{1.0 * Config::DEVICE().width(), 1.0 * Config::DEVICE().height()} / (2 * view->zoom());
  const Rect& lawn = TileFactory::BACKGROUND;
  return Rect::between(lawn.x + half.x, lawn.y + half.y, lawn.right() - half.x, lawn.bottom() - half.y);
}

void Map::pan(Point offset) {
  const Rect allowed = allowedViewPoints();
  const Point from = view->currentPoint();
  panTo({limitedStep(from.x, offset.x, allowed.x, allowed.right()),
         limitedStep(from.y, offset.y, allowed.y, allowed.bottom())});
}

void Map::zoomIn(double factor) {
  view->setZoom(std::clamp(view->zoom() * factor, Config::SIZE().minZoom, Config::SIZE().maxZoom));
  // The limits depend on the zoom and so are taken after it is set. Unlike `pan`, this pulls a
  // point from outside back within them, since zooming out can uncover an edge without any step.
  // Nested min and max stay defined should the limits cross, which `std::clamp` does not promise.
  const Rect allowed = allowedViewPoints();
  const Point from = view->currentPoint();
  panTo({std::min(std::max(from.x, allowed.x), allowed.right()),
         std::min(std::max(from.y, allowed.y), allowed.bottom())});
}

// The tips are not part of the view and don't move with it, so they have to be placed again after
// each camera move.
void Map::panTo(Point projected) {
  view->panTo(projected);
  _mapInfo->calculateTipsPos();
}

void Map::focusRoom(std::string_view roomId) {
  const RoomData* room = house->getRoom(roomId);
  if (room == nullptr) return;
  // A glide still running would go on setting its own points and carry the view away from the
  // room.
  Tween::killTweensOf(view.get());
  view->centerOn(room->centre());
  _mapInfo->calculateTipsPos();
}

void Map::moveToRoom(std::string_view roomId) {
  if (const RoomData* room = house->getRoom(roomId)) glideTo(project(room->centre()));
}

void Map::blinkRoom(const std::string& roomId) { _roomManager->blinkTile(roomId); }

void Map::moveToItem(const Item& item) {
  // The care tip of a tall or hanging thing is far above the floor, and would end up under a guide's text.
  glideTo(item.tip() != nullptr ? item.position() + item.tip()->boundsIn(&item).center()
                                : project({item.mapPosition().x, item.mapPosition().y, 0}));
}

void Map::bringIntoView(const Item& item) {
  Rect box = item.boundsIn(_mapInfo.get());
  // Where the menu stands once there is room for it.
  if (itemMenu->parent() != nullptr && itemMenu->item() == &item) {
    const Rect menu = itemMenu->boundsIn(_mapInfo.get());
    // The menu's box is centred above the item, a gap away: for an item whose box starts at y 300
    // and a menu 80 high, it starts at 300 - 10 - 80 = 210.
    box = box.united({box.center().x - menu.width / 2, box.y - MENU_GAP - menu.height, menu.width, menu.height});
  }
  const Point shift = _mapInfo->shiftIntoView(box);
  // The shift is how far the picture must move on the screen. The view point moves the opposite
  // way, in projected units: 60 to the right at zoom 0.75 takes it 80 to the left.
  if (shift.length() > 0) glideTo(view->currentPoint() - shift / view->zoom());
}

void Map::glideTo(Point to) {
  // The start is captured once and each step is measured from it, so a glide begun during another
  // sets out from wherever that one had got to. No lawn limits apply here; if a glide ends beyond
  // them, `pan` allows only steps back.
  const auto step = [this, from = view->currentPoint(), to](double progress) { panTo(from + (to - from) * progress); };
  Tween::killTweensOf(view.get());
  Tween::run(view.get(), GLIDE_SECONDS, {.onStep = {this, step}});
}

void Map::addMapItem(MapItemBase* thing) {
  if (thing->parent() != view->scene()) {
    addNode(thing);
    // Other map things, such as walls, are filed in the picker but stay out of the list of items.
    if (auto* item = dynamic_cast<Item*>(thing)) mapItemArray.push_back(item);
  }
  picker.updatePosition(thing);
}

void Map::removeMapItem(MapItemBase* thing) {
  // Its button would hurry, and so save again, a thing that has been stored or sold.
  if (deliveryPanel && deliveryPanel->item() == thing) hideDeliveryPanel();
  // The plain pointers go first, since `removeNode` may drop the last reference to the thing.
  std::erase(mapItemArray, thing);
  picker.removeMapItem(thing);
  removeNode(thing);
}

void Map::moveMapItem(MapItemBase* thing) {
  addMapItem(thing);
  // Filing the thing under its new cells does not change the drawing order, so the scene is sorted
  // again.
  render();
}

void Map::addToTopLayout(MapItemBase* thing) { mapRender.setNodeToTopLayout(thing); }

void Map::addTiles(CellPoint cell, DisplayObject* drawing) {
  drawing->moveTo(project(ScreenUtil::tileToWorld(cell)));
  view->backgroundLayer()->addChild(drawing);
}

// Scans the items that pass the test for the greatest depth; of two at the same depth, the earlier
// in the list is kept.
template <class Test>
Item* Map::frontmostItem(const Test& test) const {
  Item* found = nullptr;
  for (Item* item : mapItemArray) {
    if (test(*item) && (found == nullptr || item->depth() > found->depth())) found = item;
  }
  return found;
}

Item* Map::getMapItemAtPoint(Point mapPoint) const {
  return frontmostItem([point = localToGlobal(mapPoint)](const Item& item) { return item.hitTest(point); });
}

Item* Map::getItemUnderTarget(const Item& target) const {
  // The target covers its own position and things above the floor may hang in front of it, so both
  // are left out.
  return frontmostItem([&, point = isoToScreen(target.mapPosition())](const Item& item) {
    return &item != &target && item.isoPosition().z <= 0 && item.hitTest(point);
  });
}

CareTip* Map::getCareItem(Point mapPoint) const {
  const auto found = std::ranges::find_if(mapItemArray, [point = localToGlobal(mapPoint)](const Item* item) {
    // A hidden tip still belongs to its item, hence the separate check that it is shown before it
    // can be hit.
    return item->itemData().needsCare() && item->tip() != nullptr && item->tip()->isShown() &&
           item->tip()->hitsBox(point);
  });
  return found != mapItemArray.end() ? (*found)->tip() : nullptr;
}

Item* Map::firstItemInNeed() const {
  const auto found = std::ranges::find_if(mapItemArray, [](const Item* item) { return item->tip() != nullptr; });
  return found != mapItemArray.end() ? *found : nullptr;
}

Wall* Map::getMouseWall(Point screenPoint) const {
  Wall* found = nullptr;
  for (const auto& wall : _roomManager->wallList()) {
    if (wall->isPositive() && wall->hitsPixel(screenPoint) && (found == nullptr || wall->depth() > found->depth()))
      found = wall.get();
  }
  return found;
}

bool Map::isOnWall(Point screenPoint) const {
  const IsoPoint ground = localToIso(globalToLocal(screenPoint));
  return std::ranges::any_of(_roomManager->wallList(), [&](const auto& wall) {
    // The point of the wall's face that shows there: all the points at one place of the screen differ by the same
    // amount on each axis.
    const IsoPoint start = wall->mapPosition();
    const bool alongX = wall->axis() == Line::Axis::X;
    // `toFace` is both the shift on each axis to the wall's face and the height reached there. For
    // a wall along x from (0, 0) and a ground point one cell along x and minus one along y, it is
    // two cells; `along` is then 1 + 2 = 3. The point lies three cells along and two cells up,
    // which hits if the wall is that long and that high.
    const double toFace = (alongX ? start.y - ground.y : start.x - ground.x) + CELL_SIZE;
    const double along = (alongX ? ground.x - start.x : ground.y - start.y) + toFace;
    return along >= 0 && along <= wall->length() * CELL_SIZE && toFace >= 0 && toFace <= Wall::WALL_HEIGHT;
  });
}

void Map::addItemMenu(Item* item, ItemMenu::Mode mode) {
  itemMenu->setTarget(item, mode);
  const Rect box = item->pictureBox();
  const Point above{box.center().x, box.y - MENU_GAP};
  const Point beside{box.right() + MENU_GAP, box.center().y};
  _mapInfo->addTipOnItem(itemMenu.get(), item, mode == ItemMenu::Mode::BUY_MODE ? above : beside, true);
}

void Map::addItemMenuAtPos(MapItemBase* thing, Point tapped, ItemMenu::Mode mode) {
  itemMenu->setTarget(thing, mode);
  // The offset is added in map coordinates before the conversion, so the menu is pinned 100 to the
  // right of the tap at any zoom.
  _mapInfo->addMenu(itemMenu.get(), localToIso(tapped + MENU_BESIDE_TAP));
}

void Map::addTip(DisplayObject* display, IsoPoint point) { _mapInfo->addTip(display, point); }

void Map::addPanel(DisplayObject* display, IsoPoint point) { _mapInfo->addPanel(display, point); }

void Map::showDeliveryPanel(Item* item) {
  // Made once and used again for later items. The container is what gets pinned, while the panel
  // is shifted inside it, to be centred and to open up or down from the pin.
  if (!deliveryPanel) {
    deliveryPanelContainer = make<Sprite>();
    deliveryPanel = deliveryPanelContainer->addNew<DeliverStatusPopup>();
    deliveryPanel->setX(-deliveryPanel->width() / 2);
    deliveryPanel->quickDeliver.add({this, &Map::onQuickDeliver});
    deliveryPanel->completed.add({deliveryPanelContainer, &DisplayObject::removeFromParent});
  }
  const Rect box = item->pictureBox();
  // On a screen 600 high, an item at y 400 lies below the middle, so the panel stands on top of
  // its picture; at y 200 it hangs from the bottom.
  const bool opensUpward = isoToLocal(item->mapPosition()).y > Config::DEVICE().height() / 2.0;
  deliveryPanel->setY(opensUpward ? -deliveryPanel->height() : 0);
  _mapInfo->addTipOnItem(deliveryPanelContainer.get(), item, {box.center().x, opensUpward ? box.y : box.bottom()});
  // Last, since a panel whose time is up takes itself away at once.
  deliveryPanel->reset(item);
}

bool Map::isDeliveryPanelShown() const { return deliveryPanelContainer && deliveryPanelContainer->parent() != nullptr; }

void Map::hideDeliveryPanel() {
  if (deliveryPanel) deliveryPanel->stop();
}

void Map::onQuickDeliver() { emit(MapItemEvent::QUICK_DELIVERY, deliveryPanel->item()); }

void Map::setCareTipsHidden(bool hidden) {
  // Asking for the current state again changes nothing, so the items are walked through only on a
  // real change.
  if (std::exchange(_isCareItemHide, hidden) == hidden) return;
  for (Item* item : mapItemArray) hidden ? item->hideTip() : item->showTip();
}

// The ticker belongs to the game and not to this map, so `stopMoveNPC`, which `dispose` calls, has
// to undo this.
void Map::startMoveNPC() { Game::frameTicker().addElement(_npcManager); }

void Map::stopMoveNPC() { Game::frameTicker().removeElement(_npcManager); }

void Map::addNPC(NPCData* resident) { _npcManager->addNPC(resident); }

void Map::hideNPCs() { _npcManager->hideAllNPC(); }

void Map::showNPCs() { _npcManager->showAllNPC(); }

}  // namespace velmora
