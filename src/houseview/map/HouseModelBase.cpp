/*
 * Joins a saved record with the configured rooms, then answers lookups by id, cell and status from
 * the resulting list. The configuration decides which rooms exist: a saved room that it lacks is
 * dropped, and one that the record lacks keeps its defaults. The house's size is worked out at the
 * end of `fill` and merely read afterwards.
 */
#include "houseview/map/HouseModelBase.h"

#include "config/Config.h"
#include "platform/display/Geometry.h"
#include "platform/wire/SavedRecords.h"

namespace velmora {

void HouseModelBase::fill(const Json& record) {
  const auto house = json::read<saved::HouseRecord>(record);
  if (!house.rooms.is_structured()) throw std::runtime_error("The house has no rooms");
  _id = house.id.value_or("");
  const auto savedRooms = json::read<std::map<std::string, Json>>(house.rooms);
  // A record without `rooms` has thrown by now, so it leaves the former rooms in place.
  rooms.clear();
  for (const RoomVO& vo : Config::ROOM().getRooms(RoomsConfig::DEFAULT_HOUSE)) {
    const auto found = savedRooms.find(vo.id());
    // A room without a record merges a null value, which has no keys, and so stays LOCKED.
    rooms.emplace_back(make<RoomData>(vo))->merge(found != savedRooms.end() ? found->second : Json());
  }
  calculateHouseSize();
}

walls::Plan HouseModelBase::plan() const {
  walls::Plan plan;
  for (const auto& room : rooms)
    plan.push_back(
        {.shape = &room->vo.shape(), .open = room->status == RoomStatus::ENABLE, .buildIndex = room->buildIndex});
  return plan;
}

RoomData* HouseModelBase::getRoom(std::string_view roomId) const {
  const auto found = std::ranges::find(rooms, roomId, [](const auto& room) { return std::string_view(room->id()); });
  return found != rooms.end() ? found->get() : nullptr;
}

std::string HouseModelBase::getRoomTile(std::string_view roomId) const {
  const RoomData* room = getRoom(roomId);
  return room != nullptr ? room->tileName : "";
}

std::string HouseModelBase::getRoomByPoint(CellPoint cell) const {
  const RoomData* room = roomAt(cell);
  return room != nullptr ? room->id() : "";
}

RoomData* HouseModelBase::openRoomAt(CellPoint cell) const {
  RoomData* room = roomAt(cell);
  return hasStatus(room, RoomStatus::ENABLE) ? room : nullptr;
}

RoomData* HouseModelBase::roomAt(CellPoint cell) const {
  const auto found = std::ranges::find_if(rooms, [&](const auto& room) { return room->isInRoom(cell); });
  return found != rooms.end() ? found->get() : nullptr;
}

int HouseModelBase::count(RoomStatus status) const {
  return static_cast<int>(std::ranges::count_if(rooms, [&](const auto& room) { return room->status == status; }));
}

void HouseModelBase::calculateHouseSize() {
  // Rooms at x 0 with 8 cells and at x 8 with 6 unite to a width of 14, so `_xSize` becomes 15.
  PixelRect all;
  for (const auto& room : rooms) all = all.united({room->vo.x(), room->vo.y(), room->vo.xSize(), room->vo.ySize()});
  _xSize = all.width + 1;
  _ySize = all.height + 1;
}

}  // namespace velmora
