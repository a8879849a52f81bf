// The popups that connect the game to the social network and decide between two accounts.
#pragma once

#include <vector>

#include "base/framework/FrameworkViewActivator.h"
#include "shell/account/AccountBar.h"
#include "ui/button/LabelButton.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

/// Offered wherever the social side is asked for by a player who is not connected.
class ConnectSocialPopup final : public NormalPopup {
 public:
  ConnectSocialPopup();

  Sprite* connectButton() const { return _connectButton.get(); }

 private:
  void createContent() override;

  Ref<Sprite> _connectButton;
  FrameworkViewActivator activator{this};
};

/// An explanation above one row for each account. It has no close button: a choice must be made.
class AccountListPopup : public NormalPopup {
 public:
  const std::vector<AccountData> accounts;

 protected:
  /// `frameHeight` is what the frame needs above and below the panel.
  AccountListPopup(std::vector<AccountData> accounts, int frameHeight, std::string title = {});

  void createCloseButton() override {}
  void createContent() override;

 private:
  FrameworkViewActivator activator{this};
};

/// The social account just connected already belongs to another game account.
class SelectAccountPopup final : public AccountListPopup {
 public:
  explicit SelectAccountPopup(std::vector<AccountData> accounts);

  LabelButton* cancelBindButton() const { return _cancelBindButton.get(); }

 private:
  void createContent() override;

  Ref<LabelButton> _cancelBindButton;
};

/// The server holds this player's account at a higher level than the device.
class RecoverDataPopup final : public AccountListPopup {
 public:
  explicit RecoverDataPopup(std::vector<AccountData> accounts);
};

}  // namespace velmora
