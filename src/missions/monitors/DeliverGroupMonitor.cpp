/*
 * Keeps the unmet conditions in a list and strikes them off as matching things arrive, so an empty
 * list means completion. Purchases pass through a filter before they are counted, while signed
 * deliveries are counted directly.
 */
#include "missions/monitors/DeliverGroupMonitor.h"

#include <algorithm>

#include "config/ItemVO.h"
#include "houseview/MapEvents.h"
#include "houseview/item/MapItemBase.h"
#include "houseview/world/WorldPart.h"

namespace velmora {
namespace {

// The room must match exactly and the star is a minimum; an empty category or subcategory admits
// any.
bool fits(const MapItemBase& thing, const MissionCondition& condition) {
  const ItemVO& vo = thing.vo();
  return thing.itemData().roomId == condition.room && vo.star() >= condition.star &&
         (condition.cate.empty() || vo.cate() == condition.cate) &&
         (condition.subCate.empty() || vo.subCate() == condition.subCate);
}

}  // namespace

void DeliverGroupMonitor::start(const MissionConditions& conditions) {
  waiting = conditions;
  // If all are met already, the list is empty after start() and no signal is sent, so the caller
  // has to ask isComplete().
  std::erase_if(waiting, [](const auto& condition) { return condition->isCompleted(); });
  subscriptions.on(worldPart, MapItemEvent::BUY_ITEM, {this, &DeliverGroupMonitor::onBought});
  subscriptions.on(worldPart, MapItemEvent::SIGN_FOR_ITEM, {this, &DeliverGroupMonitor::count});
}

void DeliverGroupMonitor::onBought(const MapItemEvent& event) {
  const ItemVO& vo = event.item->vo();
  // A refused purchase leaves the thing without an id.
  const bool wentThrough = event.item->itemData().id != ItemData::NO_ID;
  // Anything delivered or built is left to its signing, or it would count twice.
  if (wentThrough && vo.deliverTime() == 0 && !vo.isCominationItem()) count(event);
}

void DeliverGroupMonitor::count(const MapItemEvent& event) {
  const auto found = std::ranges::find_if(
      waiting, [&](const Ref<MissionCondition>& condition) { return fits(*event.item, *condition); });
  if (found == waiting.end()) return;
  ++(*found)->value;
  // Erased before the signals, so that isComplete() is up to date for listeners.
  if ((*found)->isCompleted()) waiting.erase(found);
  progressed.dispatch();
  if (isComplete()) complete();
}

}  // namespace velmora
