/*
 * Asks for confirmation and sells when the player agrees, by one of two paths. A thing found in
 * the storage is a floor or wallpaper on preview, so the preview ends with the sale; otherwise the
 * focused furniture goes, after everything that stands on it. Both paths end in sell, which pays
 * the coin, shows the tips and deletes the record.
 */
#include "house/items/SellItemCommand.h"

#include <fmt/format.h>

#include "base/controls/SoundManager.h"
#include "base/lang/Lang.h"
#include "base/popup/PopupManager.h"
#include "house/items/ItemsModel.h"
#include "houseview/input/MapController.h"
#include "houseview/item/Item.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "shell/Game.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/SoundName.h"
#include "ui/popup/MessagePopup.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {

void SellItemCommand::execute() {
  const auto question = make<MessagePopup>(Lang::getWord("popup", "sell_confirm", thing().vo().sellCoin()));
  question->confirmed.addOnce({this, &SellItemCommand::onConfirmed});
  Game::popupManager().popup(question.get());
}

void SellItemCommand::onConfirmed() {
  // The question may have waited behind other popups while the item was let go, or the user data replaced.
  const bool previewed = std::ranges::count(itemsModel->itemsInStorageList(), &data(), &Ref<ItemData>::get) > 0;
  if (!previewed && control().focusItem() != &thing()) return;
  sounds->playSound(SoundName::SELL_ITEM);
  if (previewed) return sellPreviewed();
  // The loop runs over a copy of the list, because each sale removes a thing from the map. The
  // copy is also taken before the focus is dropped.
  for (const auto& rider : Riders(control().moveTogetherItems())) sellFurniture(*rider);
  control().removeFocusItem();
  sellFurniture(item());
}

void SellItemCommand::sellFurniture(Item& furniture) {
  // Furniture in the house counts towards the home value and must be taken off; sellPreviewed
  // skips this, as storing the item has already done it.
  addHomeValue(-furniture.itemData().countedHomeValue());
  map().removeMapItem(&furniture);
  sell(furniture, map().isoToScreen(furniture.mapPosition()));
}

// A stored paper has no place of its own, so its tips rise from the room too.
void SellItemCommand::sellPreviewed() {
  // The item may name no known room, and then its own position has to do for the tips.
  const RoomData* room = map().houseModel().getRoom(data().roomId);
  sell(thing(), map().isoToScreen(room != nullptr ? room->centre() : thing().mapPosition()));
  endPreview();
  control().setStatus(MapController::EDIT_MODE);
}

void SellItemCommand::sell(MapItemBase& sold, Point tipPoint) {
  const int price = sold.vo().sellCoin();
  playerModel->setCoin(saturatingAdd(playerModel->coin(), price));
  noticeManager->bubbleTip(BubbleTipType::COIN, fmt::format("+{}", price), tipPoint);
  noticeManager->flyTip(FlyTipType::COIN, tipPoint);
  itemsModel->sellItem(&sold.itemData());
}

}  // namespace velmora
