/*
 * Looks the event's type up in a table and runs the step listed for it, which changes the item's
 * data, the models, the map and the controller's mode as needed. A purchase takes two events:
 * putting the thing down locks it as a trial, and a second event buys or cancels it. takeOwnership
 * turns a trial or stored thing into a placed one, and moveItemToStorage goes the other way.
 * Changed item data is not saved by itself, so the steps write the records after their changes.
 */
#include "house/items/HandleItemCommand.h"

#include <fmt/format.h>

#include "base/controls/SoundManager.h"
#include "base/lang/Lang.h"
#include "base/popup/PopupManager.h"
#include "config/Config.h"
#include "economy/care/CareItemModel.h"
#include "house/items/ItemsModel.h"
#include "house/items/StorageFullPopup.h"
#include "houseview/MapEvents.h"
#include "houseview/input/MapController.h"
#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/HouseModelBase.h"
#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "platform/core/Clock.h"
#include "shell/Game.h"
#include "shell/manager/LogManager.h"
#include "shell/native/GAUtil.h"
#include "shell/native/NotificationUtil.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/SoundName.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {

void HandleItemCommand::execute() {
  using Step = void (HandleItemCommand::*)();
  // A new type of event needs a row here; one without a row passes through execute with no effect.
  static constexpr std::pair<AnyEventType, Step> STEPS[] = {
      {MapItemEvent::MOVE_ITEM, &HandleItemCommand::saveMove},
      {MapItemEvent::ROTATE_ITEM, &HandleItemCommand::rotate},
      {MapItemEvent::PLACE_ITEM_FROM_SHOP, &HandleItemCommand::putDownFromShop},
      {MapItemEvent::PLACE_ITEM_FROM_STORAGE, &HandleItemCommand::putDownFromStorage},
      {MapItemEvent::BUY_ITEM, &HandleItemCommand::buy},
      {MapItemEvent::CANCEL_BUY_ITEM, &HandleItemCommand::cancelBuy},
      {MapItemEvent::MOVE_TO_STORAGE, &HandleItemCommand::store},
      {MapItemEvent::REPLACE_WALL_FLOOR_FROM_STORAGE, &HandleItemCommand::swapFromStorage},
      {MapItemEvent::SIGN_FOR_ITEM, &HandleItemCommand::signFor},
      {MapItemEvent::DELIVERY_COMPLETE, &HandleItemCommand::completeDelivery},
      {MapItemEvent::QUICK_DELIVERY, &HandleItemCommand::deliverAtOnce},
  };
  for (const auto& [type, step] : STEPS) {
    if (type == triggerEvent->type()) (this->*step)();
  }
}

// --- Moving and putting down

void HandleItemCommand::saveMove() {
  // A thing still on trial is not active and has no record yet, so moving it writes nothing. What
  // stands on it is written in either case.
  if (data().status == ItemStatus::ACTIVE) ItemsModel::write(data());
  for (const auto& rider : control().moveTogetherItems()) ItemsModel::write(rider->itemData());
  control().removeFocusItem();
}

void HandleItemCommand::rotate() { control().rotateItem(item()); }

void HandleItemCommand::putDown() {
  control().setFocusItem(&item(), false);
  control().placeItem();
  // The room is looked up last, from the tile on which placeItem has left the thing.
  data().roomId = map().houseModel().getRoomByPoint(thing().tilePos());
}

void HandleItemCommand::putDownFromShop() {
  putDown();
  control().lockItem();
}

void HandleItemCommand::putDownFromStorage() {
  if (data().needDeliver) {
    // It is paid for, but goes through a purchase for the sake of its delivery.
    putDownFromShop();
    return control().setStatus(MapController::BUY_MODE);
  }
  // Taking it out of the storage comes before adding it to the house, so that the thing is not
  // listed in both.
  takeOwnership();
  itemsModel->addItemToHouse(&item());
  addHomeValue(data().countedHomeValue());
  putDown();
  control().setStatus(MapController::EDIT_MODE);
  // It may have been stored on a table before it was signed for.
  item().checkDeliveryStatus();
  // This test must follow checkDeliveryStatus, which may change the status; a thing still awaiting
  // delivery or a signature does not get care yet.
  if (data().deliveryStatus == DeliveryStatus::NORMAL) careModel->addCanCareItem(&item());
  ItemsModel::write(data());
}

// --- Buying

HandleItemCommand::Price HandleItemCommand::price() const {
  const ItemVO& vo = thing().vo();
  // Coin wins when both prices are set: 200 coin and 5 cash cost 200 coin, while 0 coin and 5 cash
  // cost 5 cash. With both at zero the thing costs 0 coin.
  return vo.coin() == 0 && vo.cash() != 0 ? Price{true, vo.cash()} : Price{false, vo.coin()};
}

void HandleItemCommand::buy() {
  // A thing that already has an id was paid for earlier and comes from the storage, so it has no
  // cost: nothing is tested, charged or shown as a tip. This has to be decided before
  // takeOwnership gives a new thing its id.
  const auto cost = data().id == ItemData::NO_ID ? std::optional(price()) : std::nullopt;
  // The balance is tested before anything is changed, so a refusal has nothing to pay back and
  // just ends the trial.
  if (cost && (cost->inCash ? playerModel->cash() : playerModel->coin()) < cost->amount) {
    Game::popupManager().popup(make<CostErrorPopup>().get());
    return cancelBuy();
  }
  sounds->playSound(SoundName::BUY_ITEM);
  if (cost) pay(*cost);
  reportPurchase(cost);

  // The id must exist before the branches below, since records are saved under it.
  takeOwnership();
  data().createTime = Game::now();
  // One of the three runs, and it does the placing itself; the point is merely what it answers.
  const Point tipPoint = ItemTypeChecker::isTile(data())   ? layFloor()
                         : ItemTypeChecker::isWall(data()) ? hangWallpaper()
                                                           : buyFurniture();
  if (cost) {
    noticeManager->bubbleTip(cost->inCash ? BubbleTipType::CASH : BubbleTipType::COIN, fmt::format("-{}", cost->amount),
                             tipPoint);
  }
  backToEditMode();
}

void HandleItemCommand::pay(Price cost) {
  const LogConfig& codes = Config::LOG();
  // The subtraction has no lower bound of its own and relies on the balance test in buy. Two
  // entries are logged for a purchase: the amount spent in that currency, and the amount together
  // with the item's gid.
  if (cost.inCash) {
    playerModel->setCash(playerModel->cash() - cost.amount);
  } else {
    playerModel->setCoin(playerModel->coin() - cost.amount);
  }
  logManager->log(cost.inCash ? codes.cashBuyItem : codes.coinBuyItem, cost.amount);
  logManager->log(cost.inCash ? codes.cashItemSell : codes.coinItemSell, data().gid(), cost.amount);
}

void HandleItemCommand::reportPurchase(const std::optional<Price>& paid) const {
  // The day is taken from server time. Its parts are not padded, so month 3 and day 7 end the text
  // with "-3-7".
  const auto today = LocalTime::fromSeconds(serverSeconds(service<Clock>().wall()));
  const std::string costType = !paid ? "null" : paid->inCash ? "cash" : "coin";
  GAUtil::logEvent("itemSell", {"gid:" + data().gid(), "type:" + thing().vo().subCate(), "costType:" + costType,
                                fmt::format("time:{}-{}-{}", today.year, today.month, today.day)});
}

Point HandleItemCommand::buyFurniture() {
  Item& furniture = item();
  itemsModel->addItemToHouse(&furniture);
  // Delivery is tested first, so a thing that needs both delivery and building starts with its
  // delivery. The last branch grants experience and home value at once; a delivered thing gets
  // them in signFor.
  if (furniture.vo().deliverTime() > 0) {
    furniture.startDelivering();
  } else if (furniture.vo().isCominationItem()) {
    furniture.startBuild();
  } else {
    arrive(furniture.vo().level());
  }
  data().roomId = map().houseModel().getRoomByPoint(furniture.tilePos());
  // Written after the branch and the room lookup, so that the record holds the delivery state and
  // the room.
  ItemsModel::write(data());
  map().moveMapItem(&furniture);
  return furniture.topCentre();
}

void HandleItemCommand::cancelBuy() {
  // The trial was not yet added to the house, so it just leaves the map. A stored thing waiting
  // for its delivery purchase stays in the storage, because takeOwnership, which would remove it,
  // has not run.
  control().removeFocusItem();
  control().unlockItem();
  endPreview();
  map().removeMapItem(&thing());
}

// --- Floors and wallpapers

void HandleItemCommand::swapFromStorage() {
  takeOwnership();
  ItemTypeChecker::isTile(data()) ? layFloor() : hangWallpaper();
  backToEditMode();
}

Point HandleItemCommand::layFloor() {
  const std::string roomId = data().roomId;
  // The old floor has to be fetched and stored before replaceFloor puts the new one in its place.
  // The home value then changes by the difference: an old floor counted at 30 and a new one at 50
  // add 20.
  if (const Item* old = rooms().getTileItem(roomId)) moveItemToStorage(old->itemData());
  rooms().replaceFloor(roomId, &item());
  itemsModel->addItemToHouse(&item());
  addHomeValue(data().countedHomeValue());
  ItemsModel::write(data());
  // The tip rises from the room's far corner: a room at 2, 3 that measures 4 by 5 gives tile 6, 8.
  const RoomVO& room = map().houseModel().getRoom(roomId)->vo;
  return map().isoToScreen(ScreenUtil::tileToWorld({room.x() + room.xSize(), room.y() + room.ySize()}));
}

// The wall that was tapped swaps its item for the paper; the others on that side of the room only change their look.
Point HandleItemCommand::hangWallpaper() {
  // Both references are held for the whole method, because replace takes the old data off the wall
  // while it is still needed for the storage.
  const Ref<Wall> tapped = share(rooms().getWallUnderMouse());
  const Ref<ItemData> old = share(&tapped->itemData());
  WallFactory::fillWallData(*old, data());
  tapped->replace(&data());
  moveItemToStorage(*old);
  addHomeValue(data().countedHomeValue());
  for (const auto& wall : rooms().getPrevWall()) {
    wall->changeWallpaper(data().gid());
    ItemsModel::write(wall->itemData());
  }
  rooms().replaceWall();
  rooms().hideWalls();
  // The paper itself stands nowhere, so a tip from its own place would mostly be off the screen.
  return map().isoToScreen(tapped->mapPosition());
}

// --- The storage

void HandleItemCommand::store() {
  // The limit is tested once for the whole group: with 49 things stored, a table with two things
  // on it still goes in and makes 52.
  if (itemsModel->isStorageFull()) return Game::popupManager().popup(make<StorageFullPopup>().get());
  // The list is copied because backToEditMode drops the focus to which these things belong.
  const Riders riders = control().moveTogetherItems();
  backToEditMode();
  for (const auto& rider : riders) storeFurniture(*rider);
  storeFurniture(item());
}

void HandleItemCommand::storeFurniture(Item& furniture) {
  // The map and the items model each hold the view, so it is removed from both: here from the map,
  // and through moveItemToStorage from the house's list.
  map().removeMapItem(&furniture);
  furniture.removeCareTip();
  moveItemToStorage(furniture.itemData());
}

void HandleItemCommand::moveItemToStorage(ItemData& stored) {
  addHomeValue(-stored.countedHomeValue());
  // Set before the call below, which writes the record; a later change would not be saved.
  stored.careStatus = CareStatus::DO_NOT_NEED_CARE;
  itemsModel->addItemToStorage(&stored);
}

void HandleItemCommand::takeOwnership() {
  // A stored item keeps its id, so that its existing record is overwritten rather than a second
  // one made. For a new thing the removal from the storage finds nothing and has no effect.
  if (data().id == ItemData::NO_ID) data().calculateId();
  data().status = ItemStatus::ACTIVE;
  data().needDeliver = false;
  itemsModel->removeItemFromStorage(&data());
}

// --- Deliveries

void HandleItemCommand::completeDelivery() {
  // Experience and home value are not granted here but when the player signs for the item.
  item().endDelivering();
  ItemsModel::write(data());
  NotificationUtil::notifyDeliveryItem(data().id, Lang::getWord("notification", "good_recieve", thing().vo().name()));
}

void HandleItemCommand::deliverAtOnce() {
  // The delivery may have ended before the event arrives, and then there is nothing left to pay
  // for.
  if (data().deliveryStatus != DeliveryStatus::IS_DELIVERING) return;
  // The price depends on the seconds still to wait, so it is worked out before endDelivering.
  const int cost = Config::QUICK_DELIVER().getQuickCost(static_cast<double>(item().deliverySecondsLeft()));
  if (playerModel->cash() < cost) return Game::popupManager().popup(make<CostErrorPopup>().get());
  playerModel->setCash(playerModel->cash() - cost);
  logManager->log(Config::LOG().cashDeliver, cost);
  map().hideDeliveryPanel();
  item().endDelivering();
  ItemsModel::write(data());
}

void HandleItemCommand::signFor() {
  sounds->playSound(SoundName::RECEIVE_ITEM);
  // The rewards are granted first, and the tips then show the same experience that arrive looked
  // up. The bubbles appear in every mode, the flying tips in select mode alone.
  const int experience = arrive(thing().vo().star());
  const Point top = item().topCentre();
  noticeManager->bubbleTip(BubbleTipType::EXP, fmt::format("+{}", experience), top);
  noticeManager->bubbleTip(BubbleTipType::HOME_VALUE, fmt::format("+{}", thing().vo().homeValue()), top);
  if (control().status() == MapController::SELECT_MODE) {
    noticeManager->flyTip(FlyTipType::EXP, top);
    noticeManager->flyTip(FlyTipType::HOME_VALUE, top);
  }
  item().signFor();
  ItemsModel::write(data());
}

// A delivered item looks its experience up by its star, one that needs no delivery by its level.
int HandleItemCommand::arrive(int experienceRow) {
  const int experience = Config::QUICK_DELIVER().getRewardExpByItemStar(experienceRow);
  addHomeValue(thing().vo().homeValue());
  // The sum stops at the limit instead of overflowing. The item's own record is left for the
  // caller to write.
  playerModel->setExperience(saturatingAdd(playerModel->experience(), experience));
  careModel->addCanCareItem(&thing());
  return experience;
}

void HandleItemCommand::backToEditMode() {
  control().removeFocusItem();
  map().hideItemMenu();
  control().setStatus(MapController::EDIT_MODE);
}

}  // namespace velmora
