// What the views of the house ask for. The map's mediator turns these events into messages; guides and mission
// monitors hear the bubbling ones on the world part, after the command has run.
#pragma once

#include <string>

#include "config/ItemCareType.h"
#include "platform/core/Event.h"
#include "platform/display/Geometry.h"

namespace velmora {

class Item;
class MapItemBase;

/// Bubbles.
class MapItemEvent final : public Event {
 public:
  using Type = EventType<MapItemEvent>;

  static constexpr Type MOVE_ITEM{"MoveItem"};
  static constexpr Type ROTATE_ITEM{"RotageItem"};
  static constexpr Type MOVE_TO_STORAGE{"MoveToStorage"};
  static constexpr Type BUY_ITEM{"BuyItem"};
  static constexpr Type CANCEL_BUY_ITEM{"cancelBuyItem"};
  static constexpr Type SELL_ITEM{"sellItem"};
  static constexpr Type PLACE_ITEM_FROM_SHOP{"placeItemFromShop"};
  static constexpr Type PLACE_ITEM_FROM_STORAGE{"placeItemFromStorage"};
  static constexpr Type SIGN_FOR_ITEM{"SignForItem"};
  static constexpr Type DELIVERY_COMPLETE{"DeliveryComplete"};
  static constexpr Type SHOW_QUICK_DELIVERY{"ShowQuickDelivery"};
  static constexpr Type QUICK_DELIVERY{"QuickDelivery"};
  static constexpr Type REPLACE_WALL_FLOOR_FROM_STORAGE{"replaceWallFromStorage"};
  static constexpr Type CLICK_BUILD_ITEM{"clickBuildItem"};

  MapItemEvent(Type type, MapItemBase* item, Point mouse = {});

  const Ref<MapItemBase> item;
  /// The map point of the press that put the item down.
  const Point mouse;
};

class RoomEvent final : public Event {
 public:
  using Type = EventType<RoomEvent>;

  static constexpr Type START_BUILD_ROOM{"startBuildRoom"};
  static constexpr Type END_BUILD_ROOM{"endBuildRoom"};
  static constexpr Type INSTANT_BUILD_ROOM{"instantBuildRoom"};
  static constexpr Type OPEN_ROOM{"openRoom"};
  static constexpr Type SEARCH_ROOM{"searchRoom"};
  static constexpr Type CHECK_ROOM_WALL{"checkRoomWall"};

  explicit RoomEvent(Type type, std::string roomId = {}, Bubbles bubbles = Bubbles::NO)
      : Event(type, bubbles), roomId(std::move(roomId)) {}

  const std::string roomId;
};

class CheckPlaceAreaEvent final : public Event {
 public:
  static constexpr EventType<CheckPlaceAreaEvent> SHOW_CANPLACE_AREA{"showCanPlaceArea"};
  static constexpr EventType<CheckPlaceAreaEvent> HIDE_EFFECT{"hideCanPlaceAreaEffect"};

  explicit CheckPlaceAreaEvent(EventType<CheckPlaceAreaEvent> type, Item* item = nullptr);

  const Ref<Item> item;
};

class ItemCareEvent final : public Event {
 public:
  static constexpr EventType<ItemCareEvent> ADD_NEED_CARE_ITEM{"addNeedCareItem"};
  static constexpr EventType<ItemCareEvent> CARE_ITEM{"careItem"};

  ItemCareEvent(EventType<ItemCareEvent> type, Item* item, ItemCareType careType, Bubbles bubbles = Bubbles::NO);

  const Ref<Item> item;
  const ItemCareType careType;
};

/// Bubbles.
class DeliveryEvent final : public Event {
 public:
  static constexpr EventType<DeliveryEvent> DELIVERY_FINISHED{"deliveryFinished"};

  DeliveryEvent(EventType<DeliveryEvent> type, Item* item);

  const Ref<Item> item;
};

/// Sent to the care tip under a tap.
class MapMouseEvent final : public Event {
 public:
  static constexpr EventType<MapMouseEvent> MAP_MOUSE_DOWN{"mapMouseDown"};

  explicit MapMouseEvent(EventType<MapMouseEvent> type) : Event(type) {}
};

/// From the item menu on a friend's map; bubbles.
class FriendBuyEvent final : public Event {
 public:
  static constexpr EventType<FriendBuyEvent> FRIEND_BUY{"friendBuy"};
  static constexpr EventType<FriendBuyEvent> FRIEND_CANCEL{"friendCancel"};

  FriendBuyEvent(EventType<FriendBuyEvent> type, MapItemBase* item);

  const Ref<MapItemBase> item;
};

}  // namespace velmora
