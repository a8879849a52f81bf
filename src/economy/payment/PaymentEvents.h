// The events of the currency shop.
#pragma once

#include <cstdint>

#include "config/PaymentConfig.h"
#include "platform/core/Event.h"

namespace velmora {

// Carries a pack from the card that was pressed to the command that buys it. PaymentBar raises the
// event, PaymentPopupMediator hands the same event on as a message, and PaymentCommand reads its
// unit, which is held by value.
class PaymentEvent final : public Event {
 public:
  static constexpr EventType<PaymentEvent> CLICK_PAY_BUTTON{"clickPayButton"};
  static constexpr EventType<PaymentEvent> REPAIR_ORDER{"repairOrder"};

  PaymentEvent(EventType<PaymentEvent> type, PaymentUnit unit, Bubbles bubbles = Bubbles::NO)
      : Event(type, bubbles), unit(std::move(unit)) {}

  const PaymentUnit unit;
};

/// The payload of `CommonMessage::PAYMENT_LOG`.
class PaymentLogEvent final : public Event {
 public:
  static constexpr EventType<PaymentLogEvent> ADD_PAYMENT_LOG{"addPaymentLog"};

  // Takes the type alone; whoever creates the event fills in the fields below afterwards, and time
  // is 0 until then.
  explicit PaymentLogEvent(EventType<PaymentLogEvent> type) : Event(type) {}

  std::string serial;
  std::string productId;
  std::string paymentType;
  std::int64_t time = 0;
};

}  // namespace velmora
