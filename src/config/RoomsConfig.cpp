/*
 * Loads the rooms of each house and the rows that tie level bands to room numbers, prices and
 * building times, then answers lookups on both. Where several rows match, the first in file order
 * wins. The room getters hand out views and pointers into the stored vectors, which a further
 * merge may invalidate.
 */
#include "config/RoomsConfig.h"

#include <algorithm>

#include "config/ConfigNode.h"

namespace velmora {

void RoomsConfig::merge(const ConfigNode& data) {
  for (const auto& house : data["maps"].members()) {
    // A house gets its map entry with its first room, so one without rooms reads like an unknown
    // house.
    for (const auto& room : house.members()) roomsByHouse[house.key()].emplace_back(room);
  }
  for (const auto& row : data["configMap"]["openRooms"].elements()) {
    const auto cells = row.integers(5);
    openings.push_back(
        {.minLevel = cells[0], .maxLevel = cells[1], .roomNumber = cells[2], .coins = cells[3], .seconds = cells[4]});
  }
}

std::span<const RoomVO> RoomsConfig::getRooms(std::string_view houseId) const {
  const auto found = roomsByHouse.find(houseId);
  if (found == roomsByHouse.end()) return {};
  return found->second;
}

const RoomVO* RoomsConfig::getRoomVO(std::string_view houseId, std::string_view roomId) const {
  const auto rooms = getRooms(houseId);
  const auto found = std::ranges::find(rooms, roomId, &RoomVO::id);
  return found == rooms.end() ? nullptr : &*found;
}

int RoomsConfig::getUnlockRoomNum(int level) const {
  // Both ends belong to the band: a row for levels 5 to 9 answers for 5 and for 9.
  const auto found = std::ranges::find_if(
      openings, [level](const Opening& row) { return row.minLevel <= level && level <= row.maxLevel; });
  return found == openings.end() ? 0 : found->roomNumber;
}

bool RoomsConfig::canUnlockRoom(int level) const {
  // Only the level that starts a band counts: for levels 5 to 9, 5 gives true and 6 does not.
  return std::ranges::find(openings, level, &Opening::minLevel) != openings.end();
}

RoomsConfig::Opening RoomsConfig::openingOf(int roomNumber) const {
  const auto found = std::ranges::find(openings, roomNumber, &Opening::roomNumber);
  // The default row is all zeros, so an unknown room number costs 0 coins and takes 0 seconds.
  return found == openings.end() ? Opening() : *found;
}

}  // namespace velmora
