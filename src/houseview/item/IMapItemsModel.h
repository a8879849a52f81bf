// The item store that a map reads: the player's own, or a visited friend's.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace velmora {

class ItemData;
class MapItemBase;

using MapItemList = std::vector<Ref<MapItemBase>>;

/// Implemented by Objects only; a map keeps its store alive.
class IMapItemsModel {
 public:
  /// The things placed in that house, walls and floors included.
  virtual const MapItemList& getItemsByHouseId(std::string_view houseId) const = 0;
  /// Takes a thing that the map has no place for.
  virtual void addItemToStorage(ItemData* item) = 0;

 protected:
  ~IMapItemsModel() = default;
};

}  // namespace velmora
