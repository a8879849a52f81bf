/*
 * Opens the parts popup for an item on the map and carries out the events that come from it. Both
 * ways of buying end in buy, which takes the cash, stores the parts and brings the cards and
 * buttons up to date. Building uses the parts up and closes the popup.
 */
#include "house/parts/ItemPartsPopupMediator.h"

#include "base/popup/PopupManager.h"
#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/parts/ItemPartsPopup.h"
#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"
#include "shell/Game.h"
#include "shell/manager/LogManager.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "social/gifts/OptionGiftPopup.h"
#include "ui/popup/CostErrorPopup.h"

namespace velmora {

void ClickBuildItemCommand::execute() {
  // The cast throws if the item of the event is not an Item.
  Game::popupManager().popup(make<ItemPartsPopup>(&dynamic_cast<Item&>(*triggerEvent->item), partsModel.get()).get());
}

void ItemPartsPopupMediator::onRegister() {
  addEventListener(view, ItemPartsEvent::REQUEST_PART, {this, &ItemPartsPopupMediator::request});
  addEventListener(view, ItemPartsEvent::BUY_SINGLE_PART, {this, &ItemPartsPopupMediator::buySingle});
  addEventListener(view, ItemPartsEvent::BUY_ALL_PART, {this, &ItemPartsPopupMediator::buyAll});
  addEventListener(view, ItemPartsEvent::BUILD_NOW, {this, &ItemPartsPopupMediator::build});
}

void ItemPartsPopupMediator::request(const ItemPartsEvent& event) {
  Game::popupManager().addToStack(make<OptionGiftPopup>(event.card->gid()).get());
}

// The span covers the event's own reference and is valid only during this call.
void ItemPartsPopupMediator::buySingle(const ItemPartsEvent& event) { buy({&event.card, 1}, event.card->cost()); }

void ItemPartsPopupMediator::buyAll() { buy(view->itemPartList(), view->totalCost()); }

void ItemPartsPopupMediator::buy(std::span<const Ref<ItemPart>> cards, int cost) {
  // Too little cash ends the purchase before anything has changed.
  if (playerModel->cash() < cost) return Game::popupManager().addToStack(make<CostErrorPopup>().get());
  playerModel->setCash(playerModel->cash() - cost);
  logManager->log(Config::LOG().buyParts, cost);
  for (const auto& card : cards) {
    // Read before setOwned, after which nothing would be missing. It is added to the model's
    // amount, so parts that arrived since the card was filled are kept.
    const int missing = card->total() - card->current();
    partsModel->updatePartsAmout(card->gid(), saturatingAdd(partsModel->getPartsAmount(card->gid()), missing));
    card->setOwned(card->total());
  }
  view->updateButtonStatus();
}

void ItemPartsPopupMediator::build() {
  // It is off the map when the user data was replaced under the open popup.
  if (Item& item = view->item();
      item.parent() != nullptr && item.itemData().deliveryStatus == DeliveryStatus::WAIT_FOR_BUILD) {
    item.waitSignFor();
    ItemsModel::write(item.itemData());
    for (const auto& card : view->itemPartList()) {
      // Only what the item needs is taken: owning 7 where 5 are needed leaves 2.
      partsModel->updatePartsAmout(card->gid(), partsModel->getPartsAmount(card->gid()) - card->total());
    }
  }
  view->close();
}

}  // namespace velmora
