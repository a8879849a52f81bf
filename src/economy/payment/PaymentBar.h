// The card of one pack. A press anywhere on it raises a bubbling `PaymentEvent::CLICK_PAY_BUTTON`.
#pragma once

#include "config/PaymentConfig.h"
#include "economy/payment/PaymentModel.h"
#include "ui/button/ButtonBase.h"

namespace velmora {

class PaymentBar final : public ButtonBase {
 public:
  static constexpr int WIDTH = 161;
  static constexpr int HEIGHT = 157;

  PaymentBar(PaymentUnit unit, PaymentStatus status);

  const PaymentUnit unit;

 private:
  std::string_view iconSymbol() const { return unit.coinOrCash == PaymentType::COIN ? "CoinBigIcon" : "CashBigIcon"; }
  void createBonusBand(int bonus);
  void createPriceButton();
};

}  // namespace velmora
