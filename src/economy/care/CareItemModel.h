// Decides which of the placed items need cleaning, watering or fixing, and when. Only the three switches are saved
// here; an item's own record tells whether it needs care. Every kind is off until the tutorial switches it on.
#pragma once

#include <array>
#include <chrono>

#include "base/signals/ValueChangedSignal.h"
#include "economy/care/ItemCareProxy.h"
#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

class ItemsModel;
class MapItemBase;

class CareItemSignal final : public SignalOf<CareItemSignal> {
 public:
  using SignalOf::SignalOf;

  void dispatch(ItemCareType type, Item* item);

  ItemCareType type() const { return _type; }
  Item& item() const;

 private:
  ItemCareType _type = ItemCareType::CLEAN;
  Weak<Item> _item;
};

class CareItemModel final : public BaseMonitorModel {
 public:
  explicit CareItemModel(ItemsModel* items);

  /// For each item that comes to need care.
  CareItemSignal addCareItemSignal{this};

  std::string_view key() const override { return "careItem"; }
  /// A kind that the section does not name keeps its switch.
  void fill(const Json& section) override;
  Json encode() const override;
  /// Builds the lists from the placed items.
  void initialize(int level, std::int64_t lastLoginTime);
  void reset(const Json& section, int level, std::int64_t lastLoginTime);

  void setEnable(ItemCareType type, bool on);
  void playerLevelChanged(int level);

  /// The item that has needed that care longest; null when none does.
  Item* getCareItem(ItemCareType type) const { return proxyOf(type).getCareItem(); }
  const ItemCareProxy::Items& getCurrentCareItems(ItemCareType type) const { return proxyOf(type).needCareItemList(); }
  /// For a thing that has just become usable. One that never needs care is ignored.
  void addCanCareItem(MapItemBase* thing);
  /// The item has been cared for.
  void careItem(Item* item, ItemCareType type);

  /// Catches up, once at start-up, for the time since the last login.
  void initOfflineCareItem();
  void startTick();
  void stopTick();
  void tick(std::chrono::milliseconds elapsed);

 private:
  ItemCareProxy& proxyOf(ItemCareType type) const;
  void onItemRemoved(const ValueChangedSignal<Ref<MapItemBase>>& removed);

  Ref<ItemsModel> itemsModel;
  std::array<Ref<ItemCareProxy>, ITEM_CARE_TYPES.size()> proxies;
  std::int64_t lastLoginTime = 0;
};

}  // namespace velmora
