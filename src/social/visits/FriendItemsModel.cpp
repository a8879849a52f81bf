/*
 * Sorts the usable records of a save into one list per house and answers which things can take a
 * kind of care. The care queries look only at the default house.
 */
#include "social/visits/FriendItemsModel.h"

#include "config/ItemVO.h"
#include "config/RoomsConfig.h"
#include "houseview/item/Item.h"

namespace velmora {

void FriendItemsModel::fill(const Json& section) {
  itemsByHouse.clear();
  for (const auto& item : ItemData::readSection(section)) {
    if (item->status != ItemStatus::ACTIVE || item->vo() == nullptr) continue;
    item->careStatus = CareStatus::DO_NOT_NEED_CARE;
    MapItemList& things = itemsByHouse[item->houseID];
    // The limit counts per house, not per save; what comes after it is dropped.
    if (things.size() < MAX_THINGS) things.push_back(MapItemBase::forRecord(item.get()));
  }
}

const MapItemList& FriendItemsModel::getItemsByHouseId(std::string_view houseId) const {
  // Being static, the empty list can be returned by reference for an unknown house.
  static const MapItemList NONE;
  const auto found = itemsByHouse.find(houseId);
  return found != itemsByHouse.end() ? found->second : NONE;
}

void FriendItemsModel::addItemToStorage(ItemData* item) { item->status = ItemStatus::INACTIVE; }

bool FriendItemsModel::checkCareTypeAvailable(ItemCareType type) const {
  // Stored or already marked things count here too, so a true answer does not promise that
  // getRandomItem() finds one.
  return std::ranges::any_of(shownItems(), [type](const auto& thing) { return thing->vo().careType() == type; });
}

Item* FriendItemsModel::getRandomItem(ItemCareType type) const {
  for (const auto& thing : shownItems()) {
    const ItemData& data = thing->itemData();
    if (thing->vo().careType() != type || data.status != ItemStatus::ACTIVE || data.needsCare()) continue;
    if (auto* item = dynamic_cast<Item*>(thing.get())) return item;
  }
  return nullptr;
}

const MapItemList& FriendItemsModel::shownItems() const { return getItemsByHouseId(RoomsConfig::DEFAULT_HOUSE); }

}  // namespace velmora
