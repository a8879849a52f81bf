#include "shell/account/AccountMediators.h"

#include <algorithm>

#include "shell/account/AccountEvents.h"
#include "shell/account/AccountPopups.h"
#include "shell/messages/Messages.h"
#include "ui/button/LabelButton.h"

namespace velmora {

void ConnectSocialPopupMediator::onRegister() {
  addEventListener(view->connectButton(), PointerEvent::PRESS, {this, &ConnectSocialPopupMediator::connect});
}

void ConnectSocialPopupMediator::connect() {
  view->close();
  dispatchMessage(CommonMessage::CONNECT_PLATFORM);
}

void SelectAccountPopupMediator::onRegister() {
  addEventListener(view.get(), AccountEvent::SELECT_ACCOUNT, {this, &SelectAccountPopupMediator::select});
  addEventListener(view->cancelBindButton(), PointerEvent::CLICK, {this, &SelectAccountPopupMediator::cancel});
}

void SelectAccountPopupMediator::select(AccountEvent& choice) {
  view->close();
  dispatchMessage(CommonMessage::SELECT_ACCOUNT, &choice);
}

void SelectAccountPopupMediator::cancel() {
  view->close();
  dispatchMessage(CommonMessage::CANCEL_CONNECT);
}

void RecoverDataPopupMediator::onRegister() {
  addEventListener(view.get(), AccountEvent::SELECT_ACCOUNT, {this, &RecoverDataPopupMediator::select});
}

void RecoverDataPopupMediator::select(const AccountEvent& choice) {
  // Both rows have one uid, and the server's copy is also offered when the save here needed repair, at any level; so
  // the row itself says which data stays.
  view->close();
  const auto type = choice.onDevice ? AccountEvent::SELECT_LOCAL_DATA : AccountEvent::SELECT_REMOTE_DATA;
  dispatchMessage(CommonMessage::SELECT_ACCOUNT, make<AccountEvent>(type, choice.uid, choice.level));
}

}  // namespace velmora
