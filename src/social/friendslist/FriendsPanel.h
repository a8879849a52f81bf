// The social sheet that slides up over the bottom of the screen: four tabs over a page each. There is one for the whole
// run, and it keeps its pages and its tab while it is closed.
#pragma once

#include <span>

#include "base/framework/FrameworkViewActivator.h"
#include "base/signals/Signal.h"
#include "platform/display/Sprite.h"
#include "social/friends/FriendData.h"

namespace velmora {

class AssetButton;
class FindFriendPanel;
class FriendsListPanel;
class FriendUnit;
class GameTextField;
class PlatformPanel;
class SelectButton;

class FriendsPanel final : public Sprite {
 public:
  static constexpr int PANEL_HEIGHT = 360;
  /// The height of the tab strip, and of the page below it.
  static constexpr int PANEL_TOP = 90;
  static constexpr int PANEL_BOTTOM_HEIGHT = PANEL_HEIGHT - PANEL_TOP;
  static double panelWidth();

  /// Each time that the page is shown, also when it was already.
  Signal showFriendListSignal{this};
  Signal showSuggestPanelSignal{this};
  Signal showFindFriendPanelSignal{this};
  /// The same for the Facebook page.
  Signal showInvitePanelSignal{this};
  /// The friends page has been given a list.
  Signal fillCompletedSignal{this};
  /// The panel starts to slide up, as it does at every opening.
  Signal maxPanelSignal{this};

  FriendsPanel();

  /// The head-up display puts the panel on the screen and takes it off.
  void open();
  void close() { _isOpened = false; }
  bool isOpened() const { return _isOpened; }
  /// Down to its tab strip, and up again.
  void minimizePanel();
  void maximizePanel();

  // --- Buttons; null until the mediator has added them, at the first opening.

  void addButtons();
  SelectButton* findFriendButton() const;
  SelectButton* suggestButton() const;
  SelectButton* platformButton() const;
  AssetButton* closeButton() const;

  // --- Pages; each is null until it is first shown, and until then is not filled either.

  void showFriendsList();
  void showFindFriendPanel();
  void showSuggestFriendsPanel();
  void showPlatformPanel();
  FriendsListPanel* myFriendsPanel() const;
  FriendsListPanel* suggestFriendsPanel() const;
  FindFriendPanel* findFriendPanel() const;

  void fillFriendsList(const FriendList& list);
  void fillSuggestFriends(const FriendList& list);
  void fillFBFriends(std::span<const FBUserData> users);
  void refreshFriendList();
  void hideEnterInviteCode();

  // --- For the guides

  /// Null until the friends page has been filled.
  FriendUnit* defaultFriend() const;
  /// Switches off the cross, the other tabs and taps on the other cards.
  void lockToDefaultFriend() { setLocked(true); }
  void unlock() { setLocked(false); }

 private:
  SelectButton* addTab(std::string_view symbol, void (FriendsPanel::*show)());
  void showPage(const SelectButton* tab, Sprite* page);
  void fitSuggestTitle();
  void slideTo(double y);
  void setLocked(bool locked);

  std::vector<Ref<SelectButton>> tabs;
  Ref<SelectButton> myFriendsButton, _findFriendButton, _suggestButton, _platformButton;
  Ref<AssetButton> _closeButton;
  Ref<GameTextField> selfId;
  Ref<FriendsListPanel> _myFriendsPanel, _suggestFriendsPanel;
  Ref<FindFriendPanel> _findFriendPanel;
  Ref<PlatformPanel> platformPanel;
  Ref<Sprite> currentPage;
  bool _isOpened = false;
  bool minimized = false;
  FrameworkViewActivator activator{this};
};

}  // namespace velmora
