/*
 * Connects the world layer with the models and passes the map's events on as messages. Registering
 * the world mediator prepares the rooms and has the view create the home map. Each map's mediator
 * then binds one of two sets of events, depending on whose home it shows.
 */
#include "houseview/world/WorldMediators.h"

#include "house/items/ItemsModel.h"
#include "house/rooms/WorldModel.h"
#include "houseview/MapEvents.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "shell/messages/Messages.h"

namespace velmora {

void WorldMediator::onRegister() {
  // Rooms that hold placed items are opened first, so that the map is built from a world model
  // that already has them open.
  worldModel->openRoomsThatHold(itemsModel->placedItems());
  view->initialize(*worldModel, *itemsModel, *npcModel);
}

// WorldPart puts the home map on display before initializing it, so isAtHome must give the right
// answer by then.
void MapMediator::onRegister() { view->isAtHome() ? bindHomeEvents() : bindFriendEvents(); }

void MapMediator::bindHomeEvents() {
  // These types share one message, so the message type alone does not tell which of them was
  // raised.
  for (const auto type :
       {MapItemEvent::CANCEL_BUY_ITEM, MapItemEvent::BUY_ITEM, MapItemEvent::MOVE_TO_STORAGE, MapItemEvent::ROTATE_ITEM,
        MapItemEvent::MOVE_ITEM, MapItemEvent::QUICK_DELIVERY, MapItemEvent::REPLACE_WALL_FLOOR_FROM_STORAGE,
        MapItemEvent::SIGN_FOR_ITEM, MapItemEvent::DELIVERY_COMPLETE, MapItemEvent::PLACE_ITEM_FROM_SHOP,
        MapItemEvent::PLACE_ITEM_FROM_STORAGE}) {
    bindEventToMessage(view, type, MapItemMessage::HANDLE_ITEM);
  }
  bindEventToMessage(view, MapItemEvent::SELL_ITEM, MapItemMessage::SELL_ITEM);
  bindEventToMessage(view, MapItemEvent::CLICK_BUILD_ITEM, MapItemMessage::CLICK_BUILD_ITEM);
  for (const auto type : {CheckPlaceAreaEvent::SHOW_CANPLACE_AREA, CheckPlaceAreaEvent::HIDE_EFFECT}) {
    bindEventToMessage(view, type, MapItemMessage::CHECK_CAN_PLACE_AREA);
  }
  for (const auto type : {RoomEvent::START_BUILD_ROOM, RoomEvent::END_BUILD_ROOM, RoomEvent::INSTANT_BUILD_ROOM}) {
    bindEventToMessage(view, type, BuildRoomMessage::BUILD_ROOM);
  }
  bindEventToMessage(view, RoomEvent::OPEN_ROOM, BuildRoomMessage::OPEN_ROOM);
  bindEventToMessage(view, ItemCareEvent::CARE_ITEM, CommonMessage::CARE_ITEM);
  bindEventToMessage(view, RoomEvent::CHECK_ROOM_WALL, CommonMessage::CHECK_WALL);
}

void MapMediator::bindFriendEvents() {
  // The event that sends CARE_ITEM at home leads to a different message here.
  bindEventToMessage(view, ItemCareEvent::CARE_ITEM, CommonMessage::FRIEND_CARE_ITEM);
  bindEventToMessage(view, FriendBuyEvent::FRIEND_BUY, CommonMessage::FRIEND_BUY);
  // Cancelling goes out under the same message type as buying.
  bindEventToMessage(view, FriendBuyEvent::FRIEND_CANCEL, CommonMessage::FRIEND_BUY);
}

}  // namespace velmora
