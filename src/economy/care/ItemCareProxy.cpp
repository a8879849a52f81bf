/*
 * Keeps the items of one kind of care in two lists, those that can come to need it and those that
 * do, and moves them across at the pace of getDelayTime. Marks fall due through ticks or the
 * offline catch-up, and both go through markOne, which draws an item, saves its status and emits
 * the event. FixItemProxy replaces the draw, the delay and the test for which items initialize
 * takes in.
 */
#include "economy/care/ItemCareProxy.h"

#include <chrono>

#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"
#include "platform/core/Random.h"
#include "platform/core/Text.h"
#include "shell/Game.h"

namespace velmora {
namespace {

/// Seconds in which cleaning and watering go from no marks to their maximum.
constexpr int MAX_TIME = 600;
constexpr int FIX_DELAY = 3 * 3600;
constexpr int UNBREAKABLE_STAR = 3;
constexpr int TWO_STAR_DRAWS_IN_TEN = 2;

ItemCareProxy::Items filtered(const ItemCareProxy::Items& items, const auto& test) {
  ItemCareProxy::Items kept;
  std::ranges::copy_if(items, std::back_inserter(kept), test);
  return kept;
}

Item* anyOf(const ItemCareProxy::Items& items) {
  if (items.empty()) return nullptr;
  return items.at(static_cast<std::size_t>(service<Random>().below(static_cast<int>(items.size())))).get();
}

bool holds(const ItemCareProxy::Items& items, const Item* item) {
  return std::ranges::find(items, item, &Ref<Item>::get) != items.end();
}

}  // namespace

void ItemCareProxy::initialize(int level, const Items& items) {
  needing.clear();
  canBeCareItemsList.clear();
  for (const auto& item : items) {
    // The item's own record decides its list, so marks saved earlier are still there after a
    // restart.
    if (wears(*item)) (item->itemData().needsCare() ? needing : canBeCareItemsList).emplace_back(item);
  }
  changeUserLevel(level);
}

void ItemCareProxy::changeUserLevel(int level) {
  maxCareCount = Config::HOME_CARE().getMaxCareCount(_type, level);
  // Must follow the line above, because the delay is worked out from the new maximum.
  careDelayTime = getDelayTime();
}

// A maximum of 5 gives a mark every 600 / 5 = 120 seconds. A maximum of 0 gives 0 instead of a
// division by zero.
int ItemCareProxy::getDelayTime() const { return maxCareCount > 0 ? MAX_TIME / maxCareCount : 0; }

// markOne appends, so the front is the earliest mark; items from initialize stand in the order
// they were passed.
Item* ItemCareProxy::getCareItem() const { return needing.empty() ? nullptr : needing.front().get(); }

void ItemCareProxy::addCanCareItem(Item* item) {
  if (!holds(canBeCareItemsList, item) && !holds(needing, item)) canBeCareItemsList.emplace_back(share(item));
}

void ItemCareProxy::removeCanCareItem(Item* item) {
  std::erase(needing, item);
  std::erase(canBeCareItemsList, item);
}

void ItemCareProxy::careItemComplete(Item* item) {
  // Clearing both lists first keeps the item from being entered twice.
  removeCanCareItem(item);
  canBeCareItemsList.emplace_back(share(item));
}

void ItemCareProxy::initOfflineCareItem(std::int64_t lastLoginTime) {
  if (!_enable || freePlaces() <= 0) return;
  const double secondsAway = static_cast<double>(Game::now()) - static_cast<double>(lastLoginTime);
  // One draw for each full delay away, up to the free places: 500 seconds at a delay of 120 make 4
  // draws, or 2 when only 2 places are free.
  const int draws = std::min(truncateToInt(secondsAway / careDelayTime), freePlaces());
  for (int draw = 0; draw < draws; ++draw) markOne();
}

void ItemCareProxy::tick(std::chrono::milliseconds elapsed) {
  if (!_enable) return;
  gathered += elapsed;
  // Time gathers away from home as well, so a mark that fell due meanwhile is made on the first
  // tick back home.
  if (gathered < std::chrono::seconds{careDelayTime} || !Game::isAtHome()) return;
  // The count restarts even when no place is free, so a place that opens later waits for the next
  // full delay.
  gathered = {};
  if (freePlaces() > 0) markOne();
}

Item* ItemCareProxy::getRandomItem() const {
  // At a delay of 120 seconds, an item cared for 100 seconds ago is passed over and one cared for
  // 121 seconds ago can be drawn.
  const auto restedSince = Game::now() - careDelayTime;
  return anyOf(filtered(canBeCareItemsList, [&](const auto& item) { return item->itemData().careTime < restedSince; }));
}

void ItemCareProxy::markOne() {
  Item* item = getRandomItem();
  if (item == nullptr) return;
  // Added to one list before it is erased from the other, so that a reference to the item is held
  // throughout.
  needing.emplace_back(share(item));
  std::erase(canBeCareItemsList, item);
  item->itemData().careStatus = CareStatus::NEED_CARE;
  ItemsModel::write(item->itemData());
  // Emitted last, so that listeners find the lists and the record already changed.
  emit(ItemCareEvent::ADD_NEED_CARE_ITEM, item, _type);
}

Item* FixItemProxy::getRandomItem() const {
  // Only the star counts here; unlike the base class, this draw does not look at when the item was
  // last cared for.
  const auto ofStar = [this](int star) {
    return filtered(canBeCareItemsList, [star](const auto& item) { return item->vo().star() == star; });
  };
  const Items oneStar = ofStar(1);
  const Items twoStars = ofStar(2);
  if (twoStars.empty()) return anyOf(oneStar);
  // With both kinds present, a draw of 0 or 1 out of ten picks a two-star item, a chance of 20
  // percent. Without one-star items, a two-star one is taken and the draw out of ten is skipped.
  return anyOf(oneStar.empty() || service<Random>().below(10) < TWO_STAR_DRAWS_IN_TEN ? twoStars : oneStar);
}

int FixItemProxy::getDelayTime() const { return FIX_DELAY; }

bool FixItemProxy::wears(const Item& item) const { return item.vo().star() < UNBREAKABLE_STAR; }

}  // namespace velmora
