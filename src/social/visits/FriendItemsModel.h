// The placed things of a visited house. It is made for one visit and never saved.
#pragma once

#include <map>

#include "config/ItemCareType.h"
#include "houseview/item/IMapItemsModel.h"
#include "platform/core/Json.h"

namespace velmora {

class Item;

class FriendItemsModel final : public Object, public IMapItemsModel {
 public:
  /// Far more than a house has room for. Without a bound, a forged save could freeze its visitors.
  static constexpr std::size_t MAX_THINGS = 3000;

  /// Leaves out what is stored and what the catalogue lacks. The friend's own care needs do not show.
  void fill(const Json& section);

  const MapItemList& getItemsByHouseId(std::string_view houseId) const override;
  /// The thing stays in its list, but is no longer picked.
  void addItemToStorage(ItemData* item) override;

  bool checkCareTypeAvailable(ItemCareType type) const;
  /// Despite its name, the first that takes this kind of care and has no mark; null when there is none.
  Item* getRandomItem(ItemCareType type) const;

 private:
  const MapItemList& shownItems() const;

  std::map<std::string, MapItemList, std::less<>> itemsByHouse;
};

}  // namespace velmora
