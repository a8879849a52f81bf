/*
 * Builds a message popup from localized words; its mediator turns `confirmed` into the
 * CASH_BUTTON_CLICK message, leaving the shop to whoever handles that.
 */
#include "ui/popup/CostErrorPopup.h"

#include "base/lang/Lang.h"
#include "shell/messages/Messages.h"

namespace velmora {

CostErrorPopup::CostErrorPopup()
    : MessagePopup(Lang::getWord("popup", "cost_error"), {.button = Lang::getWord("button", "charge")}) {}

void CostErrorPopupMediator::onRegister() {
  addSignalListener(view->confirmed, {this, &CostErrorPopupMediator::openCurrencyShop});
}

void CostErrorPopupMediator::openCurrencyShop() { dispatchMessage(MoneyAreaMessage::CASH_BUTTON_CLICK); }

}  // namespace velmora
