// The floor plan of each house, and the levels, prices and building times of further rooms.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/RoomVO.h"
#include "platform/wire/SavedRecords.h"

namespace velmora {

class RoomsConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// The game's only house.
  static constexpr std::string_view DEFAULT_HOUSE = saved::HOME;

  /// Takes the whole configuration.
  void merge(const ConfigNode& data);

  /// In the order of the file; empty for an unknown house.
  std::span<const RoomVO> getRooms(std::string_view houseId) const;
  const RoomVO* getRoomVO(std::string_view houseId, std::string_view roomId) const;

  /// How many rooms a player of this level may own.
  int getUnlockRoomNum(int level) const;
  /// Whether reaching this level allows another room.
  bool canUnlockRoom(int level) const;
  /// The coins and the seconds that it takes to build the player's room of this number.
  int getRoomOpenCost(int roomNumber) const { return openingOf(roomNumber).coins; }
  int getRoomOpenTime(int roomNumber) const { return openingOf(roomNumber).seconds; }

 private:
  struct Opening {
    int minLevel = 0, maxLevel = 0, roomNumber = 0, coins = 0, seconds = 0;
  };

  Opening openingOf(int roomNumber) const;

  std::map<std::string, std::vector<RoomVO>, std::less<>> roomsByHouse;
  std::vector<Opening> openings;
};

}  // namespace velmora
