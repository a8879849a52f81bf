// The player has picked one of the VIP offers. The event bubbles.
#pragma once

#include "platform/core/Event.h"

namespace velmora {

class VIPEvent final : public Event {
 public:
  static constexpr EventType<VIPEvent> PAY_VIP{"payVip"};

  VIPEvent(EventType<VIPEvent> type, int cash, int day) : Event(type, Bubbles::YES), cash(cash), day(day) {}

  const int cash;
  const int day;
};

}  // namespace velmora
