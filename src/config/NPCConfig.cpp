/*
 * Builds the residents that each room offers, in file order, and finds them by room and id. Both
 * single lookups go through getRoomNPCs(), so an unknown room acts as an empty list and yields an
 * empty Ref.
 */
#include "config/NPCConfig.h"

#include <algorithm>

#include "config/ConfigNode.h"
#include "config/RoomsConfig.h"

namespace velmora {

void NPCConfig::merge(const ConfigNode& residents) {
  for (const auto& room : residents[RoomsConfig::DEFAULT_HOUSE].members()) {
    const auto prices = room.optional("prices").exists() ? room["prices"].integers() : std::vector<int>();
    auto& offered = residentsByRoom[room.key()];
    for (const auto& id : room["images"].elements(1)) {
      // Prices pair with images by position, and the current size is the index of the resident
      // being added. With two prices and three images, the third resident costs 0.
      const int price = offered.size() < prices.size() ? prices[offered.size()] : 0;
      offered.push_back(make<NPCData>(room.key(), id.text(), price));
    }
  }
}

std::span<const Ref<NPCData>> NPCConfig::getRoomNPCs(std::string_view roomId) const {
  const auto found = residentsByRoom.find(roomId);
  if (found == residentsByRoom.end()) return {};
  return found->second;
}

Ref<NPCData> NPCConfig::getDefaultNPC(std::string_view roomId) const {
  const auto offered = getRoomNPCs(roomId);
  // The first image listed for a room decides its default resident.
  return offered.empty() ? Ref<NPCData>() : offered.front();
}

Ref<NPCData> NPCConfig::getNPC(std::string_view roomId, std::string_view id) const {
  const auto offered = getRoomNPCs(roomId);
  const auto found = std::ranges::find(offered, id, [](const auto& resident) { return resident->id(); });
  return found == offered.end() ? Ref<NPCData>() : *found;
}

}  // namespace velmora
