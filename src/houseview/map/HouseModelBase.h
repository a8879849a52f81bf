// A house as the map sees it: every configured room with its saved state. A visited friend's house is no more than
// this.
#pragma once

#include <string>
#include <vector>

#include "houseview/map/RoomData.h"

namespace velmora {

class HouseModelBase : public Object {
 public:
  /// Discards the rooms it had. Throws when the record has no `rooms`.
  void fill(const Json& record);

  /// Empty for a friend's house, whose record names none.
  const std::string& id() const { return _id; }
  /// In the order of the configuration.
  const std::vector<Ref<RoomData>>& roomsArray() const { return rooms; }
  /// The rooms as the walls follow from them, in the same order. It refers to the rooms' configuration.
  walls::Plan plan() const;
  /// The box around all rooms, plus one cell for the front walls.
  int xSize() const { return _xSize; }
  int ySize() const { return _ySize; }

  /// Null for an unknown id.
  RoomData* getRoom(std::string_view roomId) const;
  bool isRoomEnable(std::string_view roomId) const { return hasStatus(getRoom(roomId), RoomStatus::ENABLE); }
  bool isRoomUnlocked(std::string_view roomId) const { return hasStatus(getRoom(roomId), RoomStatus::UNLOCKED); }

  /// The floor that the room was opened with; empty for an unknown id.
  std::string getRoomTile(std::string_view roomId) const;
  /// The id of the room that holds the cell, whatever its status; empty when none does.
  std::string getRoomByPoint(CellPoint cell) const;
  bool isPointHasRoom(CellPoint cell) const { return roomAt(cell) != nullptr; }
  /// Null unless the cell lies in an open room.
  RoomData* openRoomAt(CellPoint cell) const;
  bool isPointInRoom(CellPoint cell) const { return openRoomAt(cell) != nullptr; }

  int getUnlockRoomNum() const { return count(RoomStatus::UNLOCKED); }
  int getEnableRoomNum() const { return count(RoomStatus::ENABLE); }
  /// Open or being built.
  int getOwnRoomNum() const { return getEnableRoomNum() + count(RoomStatus::IS_BUILDING); }

 private:
  static bool hasStatus(const RoomData* room, RoomStatus status) { return room != nullptr && room->status == status; }
  RoomData* roomAt(CellPoint cell) const;
  int count(RoomStatus status) const;
  void calculateHouseSize();

  std::string _id;
  std::vector<Ref<RoomData>> rooms;
  int _xSize = 0;
  int _ySize = 0;
};

}  // namespace velmora
