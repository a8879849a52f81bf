// The schedule of one kind of care: the items that need it, those that may be next, and the pace at which they come to.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "config/ItemCareType.h"
#include "platform/core/Event.h"

namespace velmora {

class Item;

/// Announces each item that it marks with `ItemCareEvent::ADD_NEED_CARE_ITEM`.
class ItemCareProxy : public EventDispatcher {
 public:
  using Items = std::vector<Ref<Item>>;

  explicit ItemCareProxy(ItemCareType type) : _type(type) {}

  ItemCareType type() const { return _type; }
  bool enable() const { return _enable; }
  void setEnable(bool enable) { _enable = enable; }

  /// Starts anew with the placed items of this kind. The switch and the time gathered so far stay.
  void initialize(int level, const Items& items);
  void changeUserLevel(int level);

  /// The oldest first.
  const Items& needCareItemList() const { return needing; }
  /// The oldest; null when none needs care.
  Item* getCareItem() const;
  void addCanCareItem(Item* item);
  void removeCanCareItem(Item* item);
  void careItemComplete(Item* item);

  /// Marks as many items as would have come up since then.
  void initOfflineCareItem(std::int64_t lastLoginTime);
  void tick(std::chrono::milliseconds elapsed);

 protected:
  /// Null when no candidate qualifies.
  virtual Item* getRandomItem() const;
  /// The pace, in seconds.
  virtual int getDelayTime() const;
  /// Whether such an item is ever to need this care.
  virtual bool wears(const Item&) const { return true; }

  Items canBeCareItemsList;

 private:
  int freePlaces() const { return maxCareCount - static_cast<int>(needing.size()); }
  void markOne();

  ItemCareType _type;
  bool _enable = false;
  Items needing;
  int maxCareCount = 0;
  int careDelayTime = 0;
  std::chrono::milliseconds gathered{0};
};

/// Only plain furniture breaks, the plainest most often, and seldom.
class FixItemProxy final : public ItemCareProxy {
 public:
  FixItemProxy() : ItemCareProxy(ItemCareType::FIX) {}

 private:
  Item* getRandomItem() const override;
  int getDelayTime() const override;
  bool wears(const Item& item) const override;
};

}  // namespace velmora
