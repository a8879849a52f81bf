// Every thing that the player owns: the placed ones as their views, the stored ones as their data. It is only a
// container; whoever changes an item also writes its record.
#pragma once

#include <map>

#include "base/signals/ValueChangedSignal.h"
#include "houseview/item/IMapItemsModel.h"
#include "houseview/item/ItemData.h"
#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

class ItemsModel final : public BaseMonitorModel, public IMapItemsModel {
 public:
  /// Tested only before the player stores something; gifts and replaced floors may take the storage past it.
  static constexpr std::size_t STUFF_BOX_MAX_COUNT = 50;

  Signal itemsInStorageChanged{this};
  /// Its value is the view that has left the house.
  ValueChangedSignal<Ref<MapItemBase>> itemsInHouseRemovedSignal{this};

  std::string_view key() const override { return "items"; }
  /// Also sets the counter from which new items take their ids.
  void fill(const Json& section) override;
  Json encode() const override;
  void reset(const Json& section);

  /// Writes the item's record into the saved data at once.
  static void write(const ItemData& item);

  const MapItemList& getItemsByHouseId(std::string_view houseId) const override;
  /// Those of the player's one house.
  const MapItemList& placedItems() const;
  void addItemToHouse(MapItemBase* thing);
  void removeItemFromHouse(MapItemBase* thing);

  /// The most recently stored first.
  const std::vector<Ref<ItemData>>& itemsInStorageList() const { return storage; }
  bool isStorageFull() const { return storage.size() >= STUFF_BOX_MAX_COUNT; }
  /// A view of the item leaves the house, and the record is written at once.
  void addItemToStorage(ItemData* item) override;
  void removeItemFromStorage(ItemData* item);
  /// Gives the player a new item in the storage, with its id and its record.
  void addNewItemToStorage(ItemData* item);

  /// Takes the item out of the house or the storage, and deletes its record.
  void sellItem(ItemData* item);

 private:
  void removeViewOf(const ItemData* item);

  std::map<std::string, MapItemList, std::less<>> itemsByHouse;
  std::vector<Ref<ItemData>> storage;
};

}  // namespace velmora
