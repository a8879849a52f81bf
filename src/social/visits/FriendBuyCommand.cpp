/*
 * Lets the player buy a copy of a thing seen in a friend's house. After a question that names the
 * price, buy() checks the storage, takes the money, stores the item and announces the purchase, in
 * that order. A full storage leads to an offer to go home and tidy up, and too little money to an
 * error popup; neither costs anything. Both the question and the charge go by the coin price first
 * and turn to cash only when that is 0.
 */
#include "social/visits/FriendBuyCommand.h"

#include "base/lang/Lang.h"
#include "base/message/MessageBus.h"
#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/panel/StuffPanel.h"
#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/manager/LogManager.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "social/Prizes.h"
#include "social/mails/ShowItemPopup.h"
#include "ui/button/LabelButton.h"
#include "ui/info/InfoPart.h"
#include "ui/popup/CostErrorPopup.h"

namespace velmora {
namespace {

/// Where the price of a wall or a floor rises, which have no one place on the map.
constexpr Point BELOW_COUNTER{0, 50};

// Names the normal price and the one for VIP players, which differ only for coins. The discount is
// a factor and fractions are cut off: a price of 55 at a factor of 0.9 gives 49.5, shown as 49.
std::string question(const ItemVO& kind) {
  const bool costsCoin = kind.coin() != 0;
  const int price = costsCoin ? kind.originCoin() : kind.cash();
  const int vipPrice = costsCoin ? truncateToInt(price * Config::VIP().coinDiscount()) : price;
  const auto unit = " " + Lang::getWord("common", costsCoin ? "coin" : "cash");
  return Lang::getWord("popup", "friend_buy_confirm", std::to_string(price) + unit, std::to_string(vipPrice) + unit,
                       kind.name());
}

}  // namespace

void FriendBuyCommand::execute() {
  // Done for every type of the event, even those that buy nothing. The friend's map may be absent.
  if (Map* map = world->friendMap()) map->hideItemMenu();
  if (event->type() != FriendBuyEvent::FRIEND_BUY) return;

  const ItemVO& kind = event->item->vo();
  const std::vector<MailPrize> goods{{MailPrizeType::ITEM, 1, kind.gid()}};
  const auto popup = make<ShowItemPopup>(question(kind), goods, true);
  // The popup owns the button, and the button its listener. A strong reference in here would close
  // that circle and keep the popup alive for good.
  popup->confirmButton()->addEventListener(PointerEvent::CLICK, {this, [this, shown = Weak<PopupBase>(popup)] {
                                                                   // Closed before buying, which may open a popup of
                                                                   // its own.
                                                                   shown->close();
                                                                   buy();
                                                                 }});
  Game::popupManager().popup(popup.get());
}

void FriendBuyCommand::buy() {
  // Checked before the charge, so that nobody pays for an item that has no place to go.
  if (items->isStorageFull()) return offerToTidyUp();
  if (!charge()) return Game::popupManager().popup(make<CostErrorPopup>().get());
  // Reached only once charge() has succeeded. The message after it tells listeners of an item that
  // is already stored.
  storePaidItem(*items, event->item->vo());
  messageBus->dispatch(CommonMessage::FRIEND_BUY_COMPLETE);
}

void FriendBuyCommand::offerToTidyUp() {
  const auto popup =
      make<MessagePopup>(Lang::getWord("popup", "stuff_box_full"),
                         MessageOptions{.button = Lang::getWord("button", "go_clean"), .width = 467, .height = 220});
  popup->confirmed.addOnce({this, &FriendBuyCommand::goToStorage});
  Game::popupManager().popup(popup.get());
}

void FriendBuyCommand::goToStorage() {
  // The offer may be accepted when the player is no longer on a visit, and then there is no trip
  // to make.
  if (Game::isAtHome()) return;
  messageBus->dispatch(CommonMessage::GO_HOME);
  infoPart->openStuffPanel();
  infoPart->stuffPanel->switchTab(StuffPanel::STORAGE_CATE);
}

bool FriendBuyCommand::charge() {
  const ItemVO& kind = event->item->vo();
  if (const int coin = kind.coin(); coin != 0) {
    // The balance is checked before anything is taken, so a false result leaves it untouched. A
    // balance equal to the price is enough and ends at 0.
    if (player->coin() < coin) return false;
    player->setCoin(player->coin() - coin);
    recordSpending(BubbleTipType::COIN, Config::LOG().coinFriendBuy, coin, infoPart->coinIconPoint());
  } else if (const int cash = kind.cash(); cash != 0) {
    if (player->cash() < cash) return false;
    player->setCash(player->cash() - cash);
    recordSpending(BubbleTipType::CASH, Config::LOG().cashFriendBuy, cash, infoPart->cashIconPoint());
  }
  // Also reached by a thing with neither price, which is free: nothing is taken, logged or shown.
  return true;
}

void FriendBuyCommand::recordSpending(BubbleTipType currency, int logCode, int price, Point counter) {
  spendLog->log(logCode, price);
  const ItemData& data = event->item->itemData();
  const auto* item = dynamic_cast<const Item*>(event->item.get());
  // The null test comes first, so the type checks and topCentre() below matter only for a real
  // item. Walls and floors get their tip 50 below the currency's counter instead.
  const bool isSurface = item == nullptr || ItemTypeChecker::isWall(data) || ItemTypeChecker::isTile(data);
  tips->bubbleTip(currency, "-" + std::to_string(price), isSurface ? counter + BELOW_COUNTER : item->topCentre());
}

}  // namespace velmora
