/*
 * Connects the panel with the shop, the storage, the player's level and the map. A change of tab,
 * of offers or of the storage leads to showItemList(), which picks the source and refills the
 * cards. A picked card becomes a thing in the map's hands while the sheet makes room, and raising
 * the sheet puts the map back into edit mode. What the map holds is then mirrored in the panel's
 * held mark until the thing stands on the map.
 */
#include "house/panel/StuffPanelMediator.h"

#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/panel/StuffPanel.h"
#include "house/panel/StuffPanelItemList.h"
#include "house/shop/ShopModel.h"
#include "houseview/MapEvents.h"
#include "houseview/input/MapController.h"
#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/world/WorldPart.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "ui/button/AssetButton.h"

namespace velmora {

void StuffPanelMediator::onRegister() {
  auto cates = Config::ITEM_CATES().cates();
  // The system category gets no tab, and storage goes last, where the panel expects it when it
  // checks the room for the close button.
  std::erase(cates, ShopModel::SYSTEM_CATE);
  cates.emplace_back(StuffPanel::STORAGE_CATE);
  view->fillCates(std::move(cates));

  addEventListener(view, ItemUnitEvent::SELECTED, {this, &StuffPanelMediator::onCardPicked});
  addEventListener(worldPart, PointerEvent::PRESS, {this, &StuffPanelMediator::onWorldPressed});
  addEventListener(&view->closeButton(), PointerEvent::PRESS,
                   {this, [this] { dispatchMessage(CommonMessage::CLOSE_STUFF_PANEL); }});
  addSignalListener(view->changed(), {this, [this] { showItemList(); }});
  // A sheet coming up ends buying or placing, and the change of mode then refreshes the held mark.
  addSignalListener(view->maxPanelSignal,
                    {this, [this] { worldPart->mapControl().setStatus(MapController::EDIT_MODE); }});
  addSignalListener(itemsModel->itemsInStorageChanged, {this, &StuffPanelMediator::onStorageChanged});
  addSignalListener(playerModel->levelChanged, {this, [this] { view->updateLockStatus(playerModel->level()); }});
  // Discounts and later items arrive with a login, which may come while the panel is away.
  addEventListener(view, Event::ADDED_TO_STAGE, {this, [this] {
                                                   // Compares revisions so that coming back to an
                                                   // unchanged offer keeps the row's scroll position.
                                                   if (shopModel->offerRevision() != shownOfferRevision)
                                                     showItemList(true);
                                                 }});
  // What the map holds changes with its mode, and when the thing goes onto the map or off it again.
  addSignalListener(worldPart->mapControl().statusChanged, {this, &StuffPanelMediator::showHeld});
  for (const auto type :
       {MapItemEvent::PLACE_ITEM_FROM_SHOP, MapItemEvent::PLACE_ITEM_FROM_STORAGE, MapItemEvent::CANCEL_BUY_ITEM})
    addEventListener(worldPart, type, {this, &StuffPanelMediator::showHeld});
  // The first tab was selected in fillCates(), before the listener for changes was in place, so
  // the first list is filled by hand.
  showItemList();
}

void StuffPanelMediator::showHeld() {
  const MapController& control = worldPart->mapControl();
  const MapItemBase* held = control.stuffPanelItem();
  const bool holds = control.status() == MapController::BUY_MODE || control.status() == MapController::STORAGE_MODE;
  // A thing that has a stage stands on the map already and needs no note; outside the two placing
  // modes nothing counts as held.
  view->showHeld(holds && held != nullptr && held->stage() == nullptr ? held->itemData().vo() : nullptr);
}

bool StuffPanelMediator::showsStorage() const { return view->currentCate() == StuffPanel::STORAGE_CATE; }

void StuffPanelMediator::showItemList(bool force) {
  auto tab = std::pair(view->currentCate(), view->currentSubCate());
  // Refilling jumps back to the first card, so a tab that is already shown is left alone unless
  // its contents have changed.
  if (!force && tab == shownTab) return;
  shownTab = std::move(tab);
  shownOfferRevision = shopModel->offerRevision();
  if (!showsStorage()) {
    // A category without sub-categories is looked up in the shop under its own name.
    const std::string& key = view->currentSubCate().empty() ? view->currentCate() : view->currentSubCate();
    return view->fillItems(shopModel->getItems(key), playerModel->level());
  }
  view->fillItems(itemsModel->itemsInStorageList(), playerModel->level());
  // The new marks that were just drawn are gone at the next filling.
  for (const auto& item : itemsModel->itemsInStorageList()) {
    // Must follow the filling, which reads the flag to draw the mark. Only items whose flag was
    // set are written back.
    if (std::exchange(item->showNew, false)) ItemsModel::write(*item);
  }
}

void StuffPanelMediator::onStorageChanged() {
  // The tab is the same as before, so without force the new contents would be skipped. Shop tabs
  // do not depend on the storage.
  if (showsStorage()) showItemList(true);
}

void StuffPanelMediator::onCardPicked(const ItemUnitEvent& event) {
  view->minimizePanel();
  ItemData& card = event.unit->itemData();
  // A shop card yields new data made from its gid, leaving the card's own untouched for further
  // purchases; a stored item is handed over itself, so that the very same one is placed.
  const Ref<ItemData> data = event.unit->isShopCard() ? make<ItemData>(card.gid()) : share(&card);
  data->houseID = RoomsConfig::DEFAULT_HOUSE;
  const Ref<MapItemBase> thing =
      ItemTypeChecker::isWall(*data) ? Ref<MapItemBase>(make<Wall>(data.get())) : make<Item>(data.get());
  thing->render();
  // The change of mode can reach showHeld() before the thing is handed over, hence the explicit
  // call at the end.
  worldPart->mapControl().setStatus(MapController::BUY_MODE);
  worldPart->mapControl().setItemFromStuffPanel(thing.get());
  showHeld();
}

void StuffPanelMediator::onWorldPressed() {
  // While the panel is off the screen a press on the map must not mark it as lowered or start a
  // slide.
  if (view->stage() != nullptr) view->minimizePanel();
}

}  // namespace velmora
