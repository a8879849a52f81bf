/*
 * Carries out what happens to rooms and walls: paying for a room or for its quick completion,
 * furnishing a room that opens, showing the locks, and bringing the walls in line with the open
 * rooms. Opening and checking both compute the walls first, let the papers of those taken away
 * move to new ones, and then update the items. The order matters, as a new wall is written with
 * the paper it has by then.
 */
#include "house/rooms/RoomCommands.h"

#include <fmt/format.h>

#include "base/controls/SoundManager.h"
#include "base/popup/PopupManager.h"
#include "config/Config.h"
#include "economy/residents/NPCModel.h"
#include "house/items/ItemsModel.h"
#include "house/rooms/WallComputation.h"
#include "house/rooms/WorldModel.h"
#include "houseview/MapEvents.h"
#include "houseview/input/MapController.h"
#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/world/WorldPart.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/LogManager.h"
#include "shell/native/GAUtil.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/SoundName.h"
#include "ui/popup/CostErrorPopup.h"

namespace velmora {
namespace {

constexpr int ROOM_HOME_VALUE = 10;

void addWall(ItemsModel& items, Wall& wall) {
  // The id is worked out first, so that the wall is added and written with it.
  wall.itemData().calculateId();
  items.addItemToHouse(&wall);
  ItemsModel::write(wall.itemData());
}

/// Takes the walls away from the house: those whose paper found no other wall wait in storage, as bought.
void removeWalls(ItemsModel& items, Map& map, const WallComputation::Walls& walls,
                 const WallComputation::Walls& stored) {
  for (const auto& wall : walls) {
    map.removeMapItem(wall.get());
    // Compares the walls themselves and not their lines, so stored must hold the same objects as
    // walls.
    if (std::ranges::count(stored, wall) == 0) {
      items.sellItem(&wall->itemData());
      continue;
    }
    wall->itemData().wallData.clear();
    items.addItemToStorage(&wall->itemData());
  }
}

bool hasWallOn(const WallComputation::Walls& walls, const Line& line) {
  // Only the place counts. A papered wall matches a plain one on the same line.
  return std::ranges::any_of(walls, [&](const Ref<Wall>& wall) { return wall->line() == line; });
}

}  // namespace

void BuildRoomCommand::execute() {
  const RoomData* room = worldModel->home().getRoom(triggerEvent->roomId);
  if (room == nullptr) return;
  // A room under construction counts as owned, so a second start event does not charge for it
  // again.
  const bool owned = room->status == RoomStatus::ENABLE || room->status == RoomStatus::IS_BUILDING;
  if (triggerEvent->type() == RoomEvent::START_BUILD_ROOM && !owned) startBuild(*room);
  if (triggerEvent->type() == RoomEvent::INSTANT_BUILD_ROOM && room->status == RoomStatus::IS_BUILDING)
    finishAtOnce(*room);
}

void BuildRoomCommand::startBuild(const RoomData& room) {
  HouseModel& home = worldModel->home();
  // The price is that of the next room: owning three, the player pays for the fourth. It must be
  // read before the build starts.
  const int price = Config::ROOM().getRoomOpenCost(home.getOwnRoomNum() + 1);
  if (playerModel->coin() < price) return Game::popupManager().popup(make<CostErrorPopup>().get());
  home.startBuildRoom(room.id());
  // Follows startBuildRoom, because the new room may use up what the level allows.
  home.lockRooms(playerModel->level());
  worldPart->currentMap().roomManager().startBuild(room);
  playerModel->setCoin(playerModel->coin() - price);
  logManager->log(Config::LOG().coinOpenRoom, price);
  sounds->playSound(SoundName::BUILD_ROOM);
}

void BuildRoomCommand::finishAtOnce(const RoomData& room) {
  // Depends on the seconds left at this moment, so it is worked out before the room opens.
  const int price = Config::QUICK_BUILD_ROOM().getQuickCost(static_cast<double>(room.buildSecondsLeft()));
  if (playerModel->cash() < price) return Game::popupManager().popup(make<CostErrorPopup>().get());
  playerModel->setCash(playerModel->cash() - price);
  logManager->log(Config::LOG().cashBuildRoom, price);
  // Its signals go out after the cash is taken, so that listeners see the new balance.
  worldModel->home().instantOpenRoom(room.id());
}

void OpenRoomCommand::execute() {
  const RoomData& room = trigger->roomData();
  Map& map = worldPart->currentMap();
  map.roomManager().openRoom(room);
  layFloor(room);
  moveResidentIn(room);
  layWalls(room);
  // Must wait until layWalls has exchanged the walls; render then draws the map with floor,
  // resident and walls in place.
  map.roomManager().layOutWalls();
  map.render();
  playerModel->setHomeValue(saturatingAdd(playerModel->homeValue(), ROOM_HOME_VALUE));
}

void OpenRoomCommand::layFloor(const RoomData& room) {
  RoomManager& rooms = worldPart->currentMap().roomManager();
  const auto floor = RoomManager::createDefaultFloor(room.id());
  // The room manager's record, the floor on the map and the player's items must all get this same
  // floor.
  rooms.setFloor(room.id(), floor->itemData().gid());
  rooms.replaceFloor(room.id(), floor.get());
  itemsModel->addItemToHouse(floor.get());
  ItemsModel::write(floor->itemData());
}

void OpenRoomCommand::moveResidentIn(const RoomData& room) {
  NPCData* resident = npcModel->initRoomNPC(room.id());
  // Without a resident for this room there is nobody to add or to hide.
  if (resident == nullptr) return;
  worldPart->currentMap().addNPC(resident);
  GAUtil::logEvent("npc", {"npcid:" + resident->id()});
  // Outside select mode the residents are hidden, and the newcomer, just added, must not be the
  // only one seen.
  if (worldPart->mapControl().status() != MapController::SELECT_MODE) worldPart->currentMap().hideNPCs();
}

void OpenRoomCommand::layWalls(const RoomData& room) {
  Map& map = worldPart->currentMap();
  WallComputation::Walls taken;
  WallComputation::Walls laid;
  // The edges are worked out one after another, and what they take and lay is gathered first, so
  // that the map and the items change only once the result is settled.
  for (const Direction side : walls::ROOM_SIDES) {
    auto change = WallComputation::layEdge(worldModel->home(), room, side, map.roomManager().wallList());
    taken.insert(taken.end(), change.taken.begin(), change.taken.end());
    laid.insert(laid.end(), change.laid.begin(), change.laid.end());
  }
  // A wall laid along one edge may be taken again along the next.
  std::erase_if(laid, [&](const auto& wall) { return std::ranges::count(taken, wall) > 0; });
  for (const auto& wall : taken) {
    // The paper that is being tried on would otherwise be bought for a wall that is gone.
    if (std::ranges::count(map.roomManager().getPrevWall(), wall) > 0) {
      map.roomManager().cancelPreviewWallpaper();
      map.hideItemMenu();
    }
  }
  // keepPapers may hand papers to the new walls, so it has to run before they are written and
  // rendered below. What it returns are the walls whose paper found no place.
  removeWalls(*itemsModel, map, taken, WallComputation::keepPapers(taken, laid));
  for (const auto& wall : laid) {
    addWall(*itemsModel, *wall);
    wall->render();
    map.addMapItem(wall.get());
  }
}

void RoomLockStatusCommand::execute() {
  RoomManager& rooms = worldPart->currentMap().roomManager();
  // Rooms that are open or under construction are left as they are.
  for (const auto& room : worldModel->home().roomsArray()) {
    if (room->status == RoomStatus::LOCKED) rooms.lockRoom(*room);
    if (room->status == RoomStatus::UNLOCKED) rooms.unlockRoom(*room);
  }
}

void CheckWallCommand::execute() {
  // The walls that the open rooms call for, computed afresh to compare with those in the list.
  const auto computed = WallComputation::replay(worldModel->home());
  auto& walls = worldPart->currentMap().roomManager().wallList();
  WallComputation::Walls displaced;
  // The list is emptied and filled again with the walls that have a computed one on their line;
  // the others are displaced. With A and X in the list and A and B computed, A stays, X is
  // displaced and B is laid below.
  for (const auto& wall : std::exchange(walls, {})) {
    (hasWallOn(computed, wall->line()) ? walls : displaced).emplace_back(wall);
  }
  WallComputation::Walls laid;
  for (const auto& wall : computed) {
    // The list grows in this loop, so a line that was computed twice is still laid once.
    if (hasWallOn(walls, wall->line())) continue;
    walls.emplace_back(wall);
    laid.emplace_back(wall);
  }
  // A plain wall follows from the rooms, and nothing is lost when it gives way to theirs; a paper was paid for.
  const auto papered = std::ranges::count_if(
      displaced, [](const auto& wall) { return !WallComputation::isPlain(wall->itemData().gid()); });
  // Runs before addWall, so that a paper moved to a new wall is written with it, and before
  // removeWalls, which needs to know what goes into storage.
  const auto stored = WallComputation::keepPapers(displaced, laid);
  for (const auto& wall : laid) addWall(*itemsModel, *wall);
  removeWalls(*itemsModel, worldPart->currentMap(), displaced, stored);
  // Walls without a paper are exchanged without a note.
  if (papered > 0) {
    GameDataManager::getInstance().noteRepair(fmt::format(
        "{} papered walls lay where the open rooms have none; the papers are on the walls built again for their rooms, "
        "or in storage",
        papered));
  }
}

}  // namespace velmora
