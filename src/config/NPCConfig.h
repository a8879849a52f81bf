// The residents on offer for each room of the house.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/NPCData.h"

namespace velmora {

class ConfigNode;

class NPCConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& residents);

  /// Empty for a room without residents.
  std::span<const Ref<NPCData>> getRoomNPCs(std::string_view roomId) const;
  Ref<NPCData> getDefaultNPC(std::string_view roomId) const;
  Ref<NPCData> getNPC(std::string_view roomId, std::string_view id) const;

 private:
  std::map<std::string, std::vector<Ref<NPCData>>, std::less<>> residentsByRoom;
};

}  // namespace velmora
