// How the social side pays: amounts that may come from the server, and items that cost nothing to place.
#pragma once

namespace velmora {

class ItemsModel;
class ItemVO;

/// A prize below zero counts as none, and the sum stops at the largest amount.
int plusPrize(int balance, int prize);

/// Puts a new one into the storage, however full that is. It is delivered or built once the player puts it down.
void storePaidItem(ItemsModel& items, const ItemVO& kind);

}  // namespace velmora
