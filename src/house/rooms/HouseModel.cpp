/*
 * Takes the rooms of a house from locked to unlocked, under construction and open, and tells
 * listeners by signals. Whether rooms may unlock depends on the level's allowance against the
 * rooms owned, and on an open room next door. Starting a build does not check the locks again; the
 * caller does that with lockRooms.
 */
#include "house/rooms/HouseModel.h"

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "house/rooms/WallComputation.h"
#include "shell/native/NotificationUtil.h"

namespace velmora {
namespace {

bool areNeighbours(const RoomVO& one, const RoomVO& other) {
  return std::ranges::any_of(walls::ROOM_SIDES, [&](Direction side) {
    return std::ranges::any_of(walls::ROOM_SIDES,
                               [&](Direction otherSide) { return one.edge(side).isOverlay(other.edge(otherSide)); });
  });
}

}  // namespace

void HouseModel::tick(std::chrono::milliseconds /*elapsed*/) {
  // Walks over a copy, since opening a room calls listeners, which may change the list.
  for (const auto& room : std::vector(roomsArray())) {
    if (room->status != RoomStatus::IS_BUILDING || !room->checkBuildingComplete()) continue;
    instantOpenRoom(room->id());
    NotificationUtil::notifyBuildRoom(room->id(), Lang::getWord("notification", "room_built", room->vo.name()));
  }
}

void HouseModel::startBuildRoom(std::string_view roomId) {
  RoomData* room = getRoom(roomId);
  if (room == nullptr) return;
  // Counted before the build starts: with three rooms owned, this one gets 4.
  room->buildIndex = getOwnRoomNum() + 1;
  room->startBuild();
  saveSignal.dispatch();
}

void HouseModel::instantOpenRoom(std::string_view roomId) {
  RoomData* room = getRoom(roomId);
  if (room == nullptr) return;
  // Comes before both signals, so that their listeners find the building completed.
  room->completeBuilding();
  saveSignal.dispatch();
  buildingCompleteSignal.dispatch(room);
}

void HouseModel::setRoomTile(std::string_view roomId, std::string gid) {
  RoomData* room = getRoom(roomId);
  if (room == nullptr) return;
  room->tileName = std::move(gid);
  saveSignal.dispatch();
}

void HouseModel::checkUnlockRooms(int level) {
  if (!allowsAnotherRoom(level)) return;
  changeLocks(RoomStatus::LOCKED, &RoomData::unlock, [&](const RoomData& room) { return hasOpenNeighbour(room); });
}

void HouseModel::lockRooms(int level) {
  // With room left in the allowance this unlocks instead, so one call settles the locks either
  // way.
  if (allowsAnotherRoom(level)) return checkUnlockRooms(level);
  changeLocks(RoomStatus::UNLOCKED, &RoomData::lock, [](const RoomData&) { return true; });
}

// Changes the rooms that have the given status and pass the test. The lock signal goes out once,
// after the loop, and only if a room changed; the save signal goes out in any case.
template <class Test>
void HouseModel::changeLocks(RoomStatus from, void (RoomData::*change)(), const Test& applies) {
  bool changed = false;
  for (const auto& room : roomsArray()) {
    if (room->status != from || !applies(*room)) continue;
    ((*room).*change)();
    changed = true;
  }
  if (changed) roomLockStatusChanged.dispatch();
  saveSignal.dispatch();
}

// An allowance of 4 lets a fourth room follow three, but no fifth.
bool HouseModel::allowsAnotherRoom(int level) const { return Config::ROOM().getUnlockRoomNum(level) > getOwnRoomNum(); }

bool HouseModel::hasOpenNeighbour(const RoomData& room) const {
  return std::ranges::any_of(roomsArray(), [&](const Ref<RoomData>& other) {
    // Only an open room counts, so unlocking one room does not make the next one pass in the same
    // loop.
    return other->status == RoomStatus::ENABLE && areNeighbours(room.vo, other->vo);
  });
}

Json HouseModel::encode() const {
  Json records = Json::object();
  for (const auto& room : roomsArray()) records[room->id()] = room->encode();
  return {{"rooms", std::move(records)}};
}

std::vector<std::string> HouseModel::opendRoomsId() const {
  std::vector<std::string> ids;
  for (const auto& room : roomsArray()) {
    if (room->status == RoomStatus::ENABLE) ids.push_back(room->id());
  }
  return ids;
}

}  // namespace velmora
