// The currency shop: every coin and cash pack, under a line about the first-purchase offer.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "economy/payment/PaymentModel.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class PaymentEvent;

class PaymentPopup final : public NormalPopup {
 public:
  PaymentPopup(PaymentStatus status, std::int64_t createTime);

 private:
  void createBG() override;
  void createContent() override;
  void createHeader();
  void createPacks();

  PaymentStatus status;
  std::int64_t createTime;
  FrameworkViewActivator activator{this};
};

class PaymentPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void buy(PaymentEvent& event);

  Inject<PaymentPopup> view{this};
};

}  // namespace velmora
