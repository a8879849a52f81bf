#include "house/items/CheckPlaceAreaCommand.h"

#include "house/items/ItemsModel.h"
#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"

namespace velmora {
namespace {

/// Tables and rugs can have the small item, and what is still on its way has a darkness of its own.
bool isInTheWay(const Item& item) {
  return !item.canPutOn() && !item.canPass() && item.itemData().deliveryStatus == DeliveryStatus::NORMAL;
}

}  // namespace

void CheckPlaceAreaCommand::execute() {
  const bool shows = triggerEvent->type() == CheckPlaceAreaEvent::SHOW_CANPLACE_AREA;
  if (shows && (triggerEvent->item == nullptr || !triggerEvent->item->canBePutOn())) return;
  for (const auto& thing : itemsModel->placedItems()) {
    auto* item = dynamic_cast<Item*>(thing.get());
    if (item == nullptr || (shows && item == triggerEvent->item) || !isInTheWay(*item) || item->isDark() == shows)
      continue;
    item->setIsDark(shows);
  }
}

}  // namespace velmora
