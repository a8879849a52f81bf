// The page of friends or of suggested players: a strip of cards, paged with two arrows or dragged.
#pragma once

#include "social/friendslist/FriendUnit.h"

namespace velmora {

class AssetButton;
class GameTextField;
class LoadingClip;
class PointerEvent;
class SwipeScroller;

class FriendsList final : public Sprite {
 public:
  /// Of the window, whatever the strip's own height.
  static constexpr int LIST_HEIGHT = 258;
  static constexpr int UNIT_GAP = 7;
  static constexpr int BUTTON_GAP = 20;
  /// A shorter list is made up to so many with blank cards.
  static constexpr int MAX_UNIT_COUNT = 6;
  static constexpr int PAGE_DISTANCE = (UNIT_GAP + FriendUnit::WIDTH) * 5;

  /// The arrows stand in the middle of `height`.
  FriendsList(FriendCardKind kind, double width, double height);

  /// Does nothing for the very list that it shows.
  void fillFriends(const FriendList& list);
  /// At home it also unselects the card that was tapped last.
  void refresh();
  void removeFriend(const std::string& uid);
  /// Null until a list has held one.
  FriendUnit* defaultFriend() const { return _defaultFriend.get(); }

  /// While on, only the default friend's card takes taps.
  bool lockToDefaultFriend() const { return _lockToDefaultFriend; }
  void setLockToDefaultFriend(bool locked) { _lockToDefaultFriend = locked; }

 private:
  /// Answers the width of the cards.
  double layout();
  void updateArrows();
  void turnPage(int distance);
  void onPress(const PointerEvent& press);
  void onTap(DisplayObject* target);
  void select(FriendUnitContent* card);

  FriendCardKind kind;
  Ref<AssetButton> leftArrow;
  Ref<AssetButton> rightArrow;
  Rect window;
  Ref<Sprite> row;
  Ref<SwipeScroller> scroller;
  FriendList shown;
  std::vector<Ref<FriendUnit>> units;
  Ref<FriendUnit> _defaultFriend;
  Weak<FriendUnitContent> selected;
  bool pressedOnButton = false;
  bool _lockToDefaultFriend = false;
};

class FriendsListPanel final : public Sprite {
 public:
  static constexpr int LIST_HEIGHT = 205;

  explicit FriendsListPanel(FriendCardKind kind);

  const Ref<FriendsList> friendsList;

  void fillFriends(const FriendList& list);
  /// In place of the strip, until the next fill.
  void showLoading();
  void refresh() { friendsList->refresh(); }
  void removeFriend(const std::string& uid) { friendsList->removeFriend(uid); }
  /// The suggestions page's title, centred in that room of the page and shrunk to its width; the friends page has none.
  void fitTitleInto(const Rect& room);

 private:
  FriendCardKind kind;
  Weak<LoadingClip> loading;
  Weak<GameTextField> title;
};

}  // namespace velmora
