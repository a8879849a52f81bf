#include "house/items/CheckPlaceAreaCommand.h"

#include "house/items/ItemsModel.h"
#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"

namespace velmora {

void CheckPlaceAreaCommand::execute() {
  const bool shows =
      triggerEvent->type() == CheckPlaceAreaEvent::SHOW_CANPLACE_AREA && triggerEvent->item->canBePutOn();
  for (MapItemBase* thing : itemsModel->placedItems()) {
    auto* item = dynamic_cast<Item*>(thing);
    if (item == nullptr) continue;
    item->setIsDark(shows && item != triggerEvent->item && !item->canPutOn() && !item->canPass() &&
                    item->itemData().deliveryStatus == DeliveryStatus::NORMAL);
  }
}

}  // namespace velmora
