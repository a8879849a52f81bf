// Tells the player that coins or cash are short, and offers the way to the currency shop.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {

class CostErrorPopup final : public MessagePopup {
 public:
  CostErrorPopup();

 private:
  FrameworkViewActivator activator{this};
};

class CostErrorPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void openCurrencyShop();

  Inject<CostErrorPopup> view{this};
};

}  // namespace velmora
