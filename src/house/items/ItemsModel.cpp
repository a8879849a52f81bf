/*
 * Keeps the player's things in two places: active ones as views listed by house, the others as
 * plain data in the storage. Storing an item also drops its view from the house, while placing one
 * takes separate calls to remove and to add. Changes to the storage are signalled to listeners.
 * Single records are written or deleted in the saved data by id, apart from encode, which gathers
 * them all.
 */
#include "house/items/ItemsModel.h"

#include "config/RoomsConfig.h"
#include "houseview/item/MapItemBase.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"

namespace velmora {
namespace {

const std::string HOME(RoomsConfig::DEFAULT_HOUSE);

}  // namespace

void ItemsModel::fill(const Json& section) {
  itemsByHouse.clear();
  storage.clear();
  int largestId = ItemData::NO_ID;
  for (const auto& item : ItemData::readSection(section)) {
    if (item->status == ItemStatus::ACTIVE) {
      itemsByHouse[item->houseID].push_back(MapItemBase::forRecord(item.get()));
    } else {
      storage.emplace_back(item);
    }
    // Placed and stored items share one range of ids, so both count towards the largest; new ids
    // can then not repeat a loaded one.
    largestId = std::max(largestId, item->id);
  }
  ItemData::setMaxId(largestId);
  // Newest first, the order that addItemToStorage keeps by inserting at the front. Items with
  // equal times stay in the order in which they were read.
  std::ranges::stable_sort(storage, std::greater(), [](const auto& item) { return item->takeBackTime; });
}

Json ItemsModel::encode() const {
  // Ids are unique, so the records can be appended without the search that inserting by key would make.
  Json::object_t records;
  const auto append = [&](const ItemData& item) { records.push_back({std::to_string(item.id), item.encode()}); };
  records.reserve(placedItems().size() + storage.size());
  for (const auto& [houseId, things] : itemsByHouse) {
    for (const auto& thing : things) append(thing->itemData());
  }
  for (const auto& item : storage) append(*item);
  return records;
}

void ItemsModel::reset(const Json& section) {
  fill(section);
  save();
  itemsInStorageChanged.dispatch();
}

void ItemsModel::write(const ItemData& item) { GameDataManager::getInstance().modifyItem(item.id, item.encode()); }

const MapItemList& ItemsModel::getItemsByHouseId(std::string_view houseId) const {
  // The result is a reference, so an unknown house needs an empty list that outlives the call.
  static const MapItemList NONE;
  const auto found = itemsByHouse.find(houseId);
  return found != itemsByHouse.end() ? found->second : NONE;
}

const MapItemList& ItemsModel::placedItems() const { return getItemsByHouseId(HOME); }

void ItemsModel::addItemToHouse(MapItemBase* thing) { itemsByHouse[HOME].emplace_back(share(thing)); }

void ItemsModel::removeItemFromHouse(MapItemBase* thing) {
  // The signal goes out just when something was removed, so a second call for the same thing is
  // silent.
  if (std::erase(itemsByHouse[HOME], thing) > 0) itemsInHouseRemovedSignal.dispatch(share(thing));
}

void ItemsModel::addItemToStorage(ItemData* item) {
  item->status = ItemStatus::INACTIVE;
  item->takeBackTime = Game::now();
  // The storage takes its reference before the view is dropped, so the data does not depend on the
  // view to stay alive.
  storage.emplace(storage.begin(), share(item));
  itemsInStorageChanged.dispatch();
  removeViewOf(item);
  write(*item);
}

void ItemsModel::removeItemFromStorage(ItemData* item) {
  // New things pass through here too when they are bought, so a missing item is normal and sends
  // no signal.
  if (std::erase(storage, item) == 0) return;
  itemsInStorageChanged.dispatch();
  item->takeBackTime = 0;
}

void ItemsModel::addNewItemToStorage(ItemData* item) {
  item->calculateId();
  addItemToStorage(item);
}

void ItemsModel::sellItem(ItemData* item) {
  // The caller need not say where the item is: both places are tried, and the one without it is
  // left as it was.
  removeViewOf(item);
  if (std::erase(storage, item) > 0) itemsInStorageChanged.dispatch();
  GameDataManager::getInstance().deleteItem(item->id);
}

void ItemsModel::removeViewOf(const ItemData* item) {
  // Compares addresses, not ids, so it finds the view that holds this very object.
  const auto view = std::ranges::find(placedItems(), item, [](const auto& thing) { return &thing->itemData(); });
  if (view != placedItems().end()) removeItemFromHouse(view->get());
}

}  // namespace velmora
