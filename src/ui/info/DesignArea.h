// The buttons of the bottom-right corner: friends, and the shop, whose place the home button takes during a visit.
#pragma once

#include "ui/button/AssetButton.h"

namespace velmora {

/// Keeps taking the pointer while it is disabled, so that a click can tell the player why.
class FriendsAreaButton final : public AssetButton {
 public:
  FriendsAreaButton() : AssetButton("FriendsIcon") {}

  void setEnable(bool enable) override;
};

class DesignArea final : public Sprite {
 public:
  DesignArea();

  const Ref<FriendsAreaButton> friendsButton;
  /// The shop button.
  const Ref<AssetButton> designButton;
  const Ref<AssetButton> homeButton;

  void switchToVisitMode() { showHomeButton(true); }
  void switchToHomeMode() { showHomeButton(false); }
  void lockFriendButton() { friendsButton->setEnable(false); }
  void unlockFriendButton() { friendsButton->setEnable(true); }

 private:
  void showHomeButton(bool shown);
  void onFriendsClicked();
  void onShopClicked();
};

}  // namespace velmora
