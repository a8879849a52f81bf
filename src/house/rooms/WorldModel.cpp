/*
 * Owns the home and keeps its saved form in step: the home's saveSignal runs save, and encode
 * writes the home under DEFAULT_HOUSE, while fill reads it back from the section.
 */
#include "house/rooms/WorldModel.h"

#include "houseview/item/MapItemBase.h"
#include "platform/wire/SavedRecords.h"

namespace velmora {
WorldModel::WorldModel() : _home(make<HouseModel>()) { _home->saveSignal.add({this, &WorldModel::save}); }

void WorldModel::fill(const Json& section) {
  const Json rooms = json::read<saved::HousesSection>(section).home.rooms;
  _home->fill({{"id", DEFAULT_HOUSE}, {"rooms", rooms.is_object() ? rooms : Json::object()}});
}

Json WorldModel::encode() const { return {{DEFAULT_HOUSE, _home->encode()}}; }

void WorldModel::reset(const Json& section) {
  fill(section);
  save();
}

void WorldModel::openRoomsThatHold(const MapItemList& placed) {
  for (const auto& thing : placed) {
    RoomData* room = _home->getRoom(thing->itemData().roomId);
    // Unknown rooms and open ones are passed over, so a sound record causes no save.
    if (room == nullptr || room->status == RoomStatus::ENABLE) continue;
    // Continues the count of own rooms: with three, this one gets 4.
    room->buildIndex = _home->getOwnRoomNum() + 1;
    room->completeBuilding();
    save();
  }
}

}  // namespace velmora
