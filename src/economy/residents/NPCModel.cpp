/*
 * Keeps the residents of each room in one map and turns it from and into the saved section. The
 * shared base does the reading and asks residentFor which object stands for a record: the player's
 * model answers with the configuration's objects, the friend's model with new ones. Changes to the
 * player's residents go through methods that also save, and a new choice of active resident is
 * announced by a signal as well.
 */
#include "economy/residents/NPCModel.h"

#include <fmt/format.h>

#include "config/Config.h"
#include "platform/wire/SavedRecords.h"
#include "social/friends/FriendData.h"

namespace velmora {

using saved::ResidentsRecord;

void NPCModelBase::fill(const Json& section) {
  rooms.clear();
  for (const auto& [roomId, saved] : json::members(section)) {
    const auto record = json::read<ResidentsRecord>(saved);
    Room& room = rooms[roomId];
    // An empty list becomes an empty id, which encode writes back as a list with one empty string.
    room.activeId = record.imageOn.empty() ? "" : record.imageOn.front();
    for (const auto& [id, name] : json::members(record.images)) {
      const Ref<NPCData> resident = residentFor(roomId, id);
      // A resident skipped here is also absent from the next encode, which writes what the room
      // holds.
      if (!resident) continue;
      resident->setName(name.is_null() ? std::nullopt : std::optional(json::toText(name)));
      room.residents.push_back(resident);
    }
  }
}

Json NPCModelBase::encode() const {
  Json section = Json::object();
  for (const auto& [roomId, room] : rooms) {
    Json names = Json::object();
    for (const auto& resident : room.residents) names[resident->id()] = resident->name();
    section[roomId] = json::write(ResidentsRecord{.images = std::move(names), .imageOn = {room.activeId}});
  }
  return section;
}

// Follows the map's order, which compares room ids as text, so "10" comes before "9". A room whose
// active id matches none of its residents is left out.
std::vector<NPCData*> NPCModelBase::getActiveNPCs() const {
  std::vector<NPCData*> active;
  for (const auto& [roomId, room] : rooms) {
    if (NPCData* resident = findResident(roomId, room.activeId)) active.push_back(resident);
  }
  return active;
}

NPCData* NPCModelBase::getActivedNPCData(const std::string& roomId) const {
  const auto room = rooms.find(roomId);
  return room != rooms.end() ? findResident(roomId, room->second.activeId) : nullptr;
}

// The span looks into the room's own vector, so it must not be kept across a fill or initRoomNPC.
// An unknown room gives an empty span.
std::span<const Ref<NPCData>> NPCModelBase::getOwnNPCs(const std::string& roomId) const {
  const auto room = rooms.find(roomId);
  return room != rooms.end() ? room->second.residents : std::span<const Ref<NPCData>>();
}

NPCData* NPCModelBase::findResident(const std::string& roomId, const std::string& id) const {
  const auto residents = getOwnNPCs(roomId);
  const auto found =
      std::ranges::find_if(residents, [&](const Ref<NPCData>& resident) { return resident->id() == id; });
  return found != residents.end() ? found->get() : nullptr;
}

// Otherwise a room built later would come with the names that the previous account gave.
void NPCModel::reset(const Json& section) {
  // This has to come before fill, which clears the rooms and with them the way to the old
  // residents.
  for (const auto& [roomId, room] : rooms) {
    for (const auto& resident : room.residents) resident->setName(std::nullopt);
  }
  fill(section);
  save();
}

void NPCModel::changeActivedNPC(const std::string& roomId, const std::string& id) {
  // The exchange stores the new id and returns the old one, so choosing the active resident again
  // neither saves nor dispatches.
  if (std::exchange(rooms[roomId].activeId, id) == id) return;
  save();
  activeNPCChanged.dispatch(roomId);
}

void NPCModel::changeNPCName(const std::string& roomId, const std::string& id, const std::string& name) {
  NPCData* resident = findResident(roomId, id);
  if (resident == nullptr || resident->name() == name) return;
  resident->setName(name);
  save();
}

NPCData* NPCModel::initRoomNPC(const std::string& roomId) {
  const auto offered = Config::NPC().getRoomNPCs(roomId);
  if (offered.empty()) return nullptr;
  // The assignment replaces whatever the room held, so a second call would set the choice back to
  // the first resident offered.
  rooms[roomId] = {{offered.begin(), offered.end()}, offered.front()->id()};
  save();
  return offered.front().get();
}

Ref<NPCData> NPCModel::residentFor(const std::string& roomId, const std::string& id) const {
  return Config::NPC().getNPC(roomId, id);
}

void FriendNPCModel::fill(const Json& section) {
  // Every record is checked before the base class clears the rooms, so an incomplete one throws
  // while the earlier residents are still in place.
  for (const auto& [roomId, record] : json::members(section)) {
    if (!json::has(record, "images") || !json::has(record, "imageOn"))
      throw std::runtime_error("Incomplete residents in " + roomId);
  }
  NPCModelBase::fill(section);
  for (NPCData* resident : getActiveNPCs()) resident->setName(readPlayerName(resident->name()));
}

Ref<NPCData> FriendNPCModel::residentFor(const std::string& roomId, const std::string& id) const {
  const Ref<NPCData> configured = Config::NPC().getNPC(roomId, id);
  if (!configured) throw std::runtime_error(fmt::format("No resident {} lives in {}", id, roomId));
  // A separate object, because a name set on the configured one would show up among the player's
  // own residents.
  return make<NPCData>(roomId, id, configured->price());
}

}  // namespace velmora
