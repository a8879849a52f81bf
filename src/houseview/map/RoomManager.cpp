/*
 * Draws the rooms of a house according to their status and looks after its walls, floors, previews
 * and building signs. An open room shows its floor; any other shows a background, to which a build
 * icon or a countdown is added at home. The drawings are kept by room id in `views`, apart from
 * the wall and floor items in `_wallList` and `_tileList`, so a preview can change what is seen
 * without touching the floor item. `initRoom` may run again on the same manager, as it clears the
 * former drawings first.
 */
#include "houseview/map/RoomManager.h"

#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "houseview/map/WallLayout.h"
#include "houseview/map/isomap/TileFactory.h"
#include "houseview/panels/StatusPopups.h"
#include "platform/display/Bitmap.h"
#include "shell/native/GAUtil.h"
#include "ui/asset/Asset.h"
#include "ui/effect/ObjectLighter.h"

namespace velmora {
namespace {

constexpr std::string_view FIRST_ROOM = "r2";
/// The room that the tutorial builds.
constexpr std::string_view GUIDE_ROOM = "r1";
constexpr ColorTransform BLINK_TINT{.greenOffset = 128};
constexpr double BLINK_SECONDS = 0.5;

template <class View>
void takeAway(Ref<View>& view) {
  // The field is emptied before the view is removed, so code that runs during the removal finds it
  // null, while the exchanged reference keeps the view alive until it is done.
  if (view) std::exchange(view, nullptr)->removeFromParent();
}

}  // namespace

RoomManager::RoomManager(Map* map) : map(map) {}

void RoomManager::initRoom(std::vector<Ref<Wall>> walls, std::vector<Ref<Item>> floors) {
  clear();
  _wallList = std::move(walls);
  _tileList = std::move(floors);
  // `drawRoom` looks for floors in `_tileList`, and adds to it, so the lists have to be set
  // before.
  for (const auto& room : map->houseModel().roomsArray()) drawRoom(*room);

  // At home this brings the wall list in line with the rooms; a friend's walls stay as they were saved.
  map->emit(RoomEvent::CHECK_ROOM_WALL);
  _wallList = WallLayout::possibleWalls(_wallList, map->houseModel());
  for (const auto& wall : _wallList) {
    wall->render();
    map->addMapItem(wall.get());
  }
  layOutWalls();
  map->focusRoom(FIRST_ROOM);
}

void RoomManager::clear() {
  // The blinking works on a floor drawing, so it stops before the floors are taken away.
  stopBlinkTile();
  hideBuildRoomPopup();
  replaceWall();
  _previewFloorRoomId.clear();
  for (auto& [roomId, room] : views) {
    takeAway(room.floor);
    takeAway(room.background);
    takeAway(room.unlockIcon);
    takeAway(room.countdown);
  }
}

void RoomManager::drawRoom(const RoomData& room) {
  if (room.status == RoomStatus::ENABLE) {
    // Gives the room a floor item where none was saved, so the lookup below finds one. `blinkTile`
    // relies on that for open rooms as well.
    if (getTileItem(room.id()) == nullptr) _tileList.push_back(createDefaultFloor(room.id()));
    return setFloor(room.id(), getTileItem(room.id())->itemData().gid());
  }
  views[room.id()].background = TileFactory::createRoomBG(room.id(), room.vo.xSize(), room.vo.ySize());
  map->addTiles({room.vo.x(), room.vo.y()}, views[room.id()].background.get());
  // A friend's closed rooms get no icon and no countdown, since building is offered only at home.
  if (!map->isAtHome()) return;
  if (room.status == RoomStatus::UNLOCKED) unlockRoom(room);
  if (room.status == RoomStatus::IS_BUILDING) startBuild(room);
}

// Makes an active floor item for the room without entering it in the items model.
Ref<Item> RoomManager::createDefaultFloor(const std::string& roomId) {
  const auto data = make<ItemData>(DEFAULT_TILE);
  data->roomId = roomId;
  data->status = ItemStatus::ACTIVE;
  data->calculateId();
  return make<Item>(data.get());
}

// The order matters: joins and cut-away stretches are settled for the whole list before the
// changed walls are drawn again, and the hiding is applied to the finished walls.
void RoomManager::layOutWalls() {
  testJoin();
  calculateInnerWall();
  refreshWall();
  hideWalls();
}

void RoomManager::testJoin() { WallLayout::join(_wallList); }

void RoomManager::calculateInnerWall() {
  for (const auto& wall : _wallList) wall->initWallContent(WallLayout::cutAwayStretches(*wall, map->houseModel()));
}

void RoomManager::refreshWall() {
  for (const auto& wall : _wallList) {
    if (wall->wallChanged()) wall->refreshWall();
  }
}

void RoomManager::hideWalls() {
  for (const auto& wall : _wallList) wall->hide();
}

void RoomManager::showWalls() {
  for (const auto& wall : _wallList) wall->show();
}

void RoomManager::showBackWalls() {
  for (const auto& wall : _wallList) wall->show(!wall->isPositive());
}

void RoomManager::previewWallpaper(Wall* wall, const std::string& gid) {
  cancelPreviewWallpaper();
  wallUnderMouse = share(wall);
  for (const auto& other : _wallList) {
    // The paper is tried on all positive walls of the same room and axis, not just on the one
    // pointed at. They are remembered so that `cancelPreviewWallpaper` can reset them.
    if (!other->isPositive() || other->axis() != wall->axis() || other->itemData().roomId != wall->itemData().roomId)
      continue;
    other->preview(gid);
    prevPreviewWalls.emplace_back(other);
  }
}

void RoomManager::cancelPreviewWallpaper() {
  for (const auto& wall : std::exchange(prevPreviewWalls, {})) wall->reset();
}

// Forgets the previewed walls without resetting them, so what they show stays; a later cancel then
// no longer reaches them.
void RoomManager::replaceWall() {
  prevPreviewWalls.clear();
  wallUnderMouse = nullptr;
}

Wall* RoomManager::getWallUnderMouse() const { return wallUnderMouse.get(); }

Item* RoomManager::getTileItem(const std::string& roomId) const {
  const auto found =
      std::ranges::find_if(_tileList, [&](const auto& floor) { return floor->itemData().roomId == roomId; });
  return found != _tileList.end() ? found->get() : nullptr;
}

// Changes the drawing alone. The floor item in `_tileList` keeps its gid, which is what
// `resetFloor` goes back to.
void RoomManager::setFloor(const std::string& roomId, const std::string& gid) {
  const RoomData* room = map->houseModel().getRoom(roomId);
  if (room == nullptr) return;
  Ref<Sprite>& floor = views[roomId].floor;
  takeAway(floor);
  floor = TileFactory::createTile(gid, room->vo.xSize(), room->vo.ySize());
  map->addTiles({room->vo.x(), room->vo.y()}, floor.get());
}

void RoomManager::previewFloor(const std::string& roomId, const std::string& gid) {
  // Moving on to another room first restores the floor of the one left behind.
  if (roomId != _previewFloorRoomId) resetFloor();
  setFloor(roomId, gid);
  _previewFloorRoomId = roomId;
}

void RoomManager::resetFloor() {
  const std::string roomId = std::exchange(_previewFloorRoomId, {});
  if (const Item* floor = getTileItem(roomId)) setFloor(roomId, floor->itemData().gid());
}

void RoomManager::replaceFloor(const std::string& roomId, Item* floor) {
  std::erase_if(_tileList, [&](const auto& old) { return old->itemData().roomId == roomId; });
  _tileList.emplace_back(share(floor));
  // The new item is now the room's real floor, so there is no preview left for `resetFloor` to
  // undo.
  if (roomId == _previewFloorRoomId) _previewFloorRoomId.clear();
}

void RoomManager::blinkTile(const std::string& roomId) {
  stopBlinkTile();
  if (!map->houseModel().isRoomEnable(roomId)) return;
  const RoomVO& room = map->houseModel().getRoom(roomId)->vo;
  // A tinted copy of the floor is laid over the floor itself. The check for an open room above
  // guards the lookups here, as other rooms may have neither floor item nor floor drawing.
  const auto overlay = TileFactory::createTile(getTileItem(roomId)->itemData().gid(), room.xSize(), room.ySize());
  overlay->setColorTransform(BLINK_TINT);
  objectLighter = make<ObjectLighter>(
      views[roomId].floor.get(),
      LighterOptions{.stopOnPress = false, .autoStart = true, .duration = BLINK_SECONDS, .overlay = overlay});
}

void RoomManager::stopBlinkTile() {
  if (objectLighter) std::exchange(objectLighter, nullptr)->stop();
}

void RoomManager::unlockRoom(const RoomData& room) {
  Ref<Sprite>& icon = views[room.id()].unlockIcon;
  // Calling this again for a room that already has its icon changes nothing.
  if (icon) return;
  icon = make<Sprite>();
  icon->addChild(Asset::getBitmap("BuildIcon").get());
  icon->setName("build " + room.id());
  icon->setHandCursor(true);
  icon->setVisible(iconsVisible);
  // The id is copied into the handler because `fill` replaces the room objects, and a reference
  // could outlive its room.
  icon->addEventListener(PointerEvent::CLICK, {this, [this, id = room.id()] { showBuildRoomPopup(id); }});
  map->addTip(icon.get(), room.centre());
}

// Takes the icon off and leaves the room's status as it is.
void RoomManager::lockRoom(const RoomData& room) { takeAway(views[room.id()].unlockIcon); }

void RoomManager::showBuildRoomPopup(const std::string& roomId) {
  const RoomData* room = map->houseModel().getRoom(roomId);
  if (room == nullptr) return;
  // One popup serves all rooms. Its listener asks for the room id when the signal comes, so it
  // need not be added again for another room.
  if (!buildRoomPopup) {
    buildRoomPopup = make<BuildRoomPopup>();
    buildRoomPopup->buildSignal.add(
        {this, [this] { map->emit(RoomEvent::START_BUILD_ROOM, buildRoomPopup->roomId()); }});
  }
  // The next place in the building order: with two rooms open and one being built, this room is
  // offered as number 4.
  buildRoomPopup->reset(*room, map->houseModel().getOwnRoomNum() + 1);
  map->addPanel(buildRoomPopup.get(), room->centre());
  updateSigns();
}

void RoomManager::hideBuildRoomPopup() {
  if (buildRoomPopup) buildRoomPopup->removeFromParent();
  updateSigns();
}

void RoomManager::updateSigns() {
  for (const auto& [roomId, room] : views) {
    if (!room.background) continue;
    const bool isOffered = buildRoomPopup && buildRoomPopup->parent() != nullptr && buildRoomPopup->roomId() == roomId;
    // The sign gives way to the popup offered for its room or to a visible countdown. If the icons
    // are hidden, a countdown doesn't count and the sign comes back.
    TileFactory::signOf(*room.background).setVisible(!isOffered && !(room.countdown && iconsVisible));
  }
}

void RoomManager::startBuild(const RoomData& room) {
  hideBuildRoomPopup();
  lockRoom(room);
  Ref<BuildRoomStatusPopup>& panel = views[room.id()].countdown;
  takeAway(panel);
  panel = make<BuildRoomStatusPopup>();
  panel->setVisible(iconsVisible);
  panel->reset(room);
  // The panel leaves the display when its time is up, but `countdown` goes on holding it until the
  // room is opened, cleared or built again.
  panel->completed.add({panel, &DisplayObject::removeFromParent});
  panel->quickBuild.add({this, [this, id = room.id()] { requestInstantBuild(id); }});
  map->addPanel(panel.get(), room.centre());
  updateSigns();
}

void RoomManager::requestInstantBuild(const std::string& roomId) {
  if (roomId == GUIDE_ROOM) GAUtil::logClick("guideInstant02");
  map->emit(RoomEvent::INSTANT_BUILD_ROOM, roomId);
}

// Lays no floor; that takes a call of `setFloor`.
void RoomManager::openRoom(const RoomData& room) {
  takeAway(views[room.id()].background);
  takeAway(views[room.id()].countdown);
}

void RoomManager::setIconsVisible(bool visible) {
  // Remembered for icons and countdowns that are made later. The popup is closed on hiding but not
  // opened again on showing.
  iconsVisible = visible;
  if (!visible) hideBuildRoomPopup();
  for (const auto& [roomId, room] : views) {
    if (room.unlockIcon) room.unlockIcon->setVisible(visible);
    if (room.countdown) room.countdown->setVisible(visible);
  }
  updateSigns();
}

}  // namespace velmora
