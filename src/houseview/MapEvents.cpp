/*
 * Constructs the events that carry an item, here where the item types are complete, as the header
 * only declares them. Each takes a plain pointer and holds it as a shared Ref, so listeners read
 * the item from the event itself.
 */
#include "houseview/MapEvents.h"

#include "houseview/item/Item.h"

namespace velmora {

MapItemEvent::MapItemEvent(Type type, MapItemBase* item, Point mouse)
    : Event(type, Bubbles::YES), item(share(item)), mouse(mouse) {}

CheckPlaceAreaEvent::CheckPlaceAreaEvent(EventType<CheckPlaceAreaEvent> type, Item* item)
    : Event(type), item(share(item)) {}

ItemCareEvent::ItemCareEvent(EventType<ItemCareEvent> type, Item* item, ItemCareType careType, Bubbles bubbles)
    : Event(type, bubbles), item(share(item)), careType(careType) {}

DeliveryEvent::DeliveryEvent(EventType<DeliveryEvent> type, Item* item)
    : Event(type, Bubbles::YES), item(share(item)) {}

FriendBuyEvent::FriendBuyEvent(EventType<FriendBuyEvent> type, MapItemBase* item)
    : Event(type, Bubbles::YES), item(share(item)) {}

}  // namespace velmora
