// Each closes its popup and then sends the player's choice on.
#pragma once

#include "base/framework/MediatorBase.h"

namespace velmora {

class AccountEvent;
class ConnectSocialPopup;
class RecoverDataPopup;
class SelectAccountPopup;

class ConnectSocialPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  void connect();

  Inject<ConnectSocialPopup> view{this};
};

class SelectAccountPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  // Not const, because the event itself travels on as the message's payload and keeps its type
  // SELECT_ACCOUNT.
  void select(AccountEvent& choice);
  void cancel();

  Inject<SelectAccountPopup> view{this};
};

class RecoverDataPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;

 private:
  // Sends a new event whose type, taken from the row's onDevice flag, marks the choice as a
  // recovery and not a connection.
  void select(const AccountEvent& choice);

  Inject<RecoverDataPopup> view{this};
};

}  // namespace velmora
