// Asks to send a gift to a friend.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace velmora {

class GiftEvent final : public Event {
 public:
  static constexpr EventType<GiftEvent> SEND_GIFT{"sendGift"};

  GiftEvent(EventType<GiftEvent> type, std::string uid) : Event(type, Bubbles::YES), uid(std::move(uid)) {}

  const std::string uid;
};

}  // namespace velmora
