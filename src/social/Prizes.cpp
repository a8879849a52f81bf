/*
 * Adds prizes to a balance and turns an item kind into a bought item in the storage.
 */
#include "social/Prizes.h"

#include "config/ItemVO.h"
#include "house/items/ItemsModel.h"
#include "houseview/item/ItemData.h"
#include "shell/player/Amounts.h"

namespace velmora {

int plusPrize(int balance, int prize) { return saturatingAdd(balance, std::max(prize, 0)); }

void storePaidItem(ItemsModel& items, const ItemVO& kind) {
  const auto item = make<ItemData>(kind.gid());
  // Either condition is enough: a kind for which isCominationItem() holds gets the flag even with
  // a delivery time of 0.
  item->needDeliver = kind.deliverTime() > 0 || kind.isCominationItem();
  item->hasBuy = true;
  items.addNewItemToStorage(item.get());
}

}  // namespace velmora
