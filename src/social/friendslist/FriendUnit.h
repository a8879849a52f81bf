// The cards of the friends panel: a player with the buttons under them, and the blank card that invites to add one.
#pragma once

#include "social/friends/FriendData.h"
#include "social/friendslist/FriendListEvent.h"
#include "ui/button/ButtonBase.h"

namespace velmora {

class Bitmap;

/// A friend's card has a gift and a remove button, a suggested player's an invite button.
enum class FriendCardKind { FRIEND, SUGGESTION };

/// The body of a card, which takes taps as a whole.
class FriendUnitContent final : public ButtonBase {
 public:
  FriendData& friendData() const { return *_friendData; }
  void setFriendData(FriendData* data);

  /// Shows whether the player has been visited, today or ever.
  void validate();
  bool selected() const { return _selected; }
  void setSelected(bool selected);

 private:
  void createName();
  void createFigures();
  void createMarks();

  Ref<FriendData> _friendData;
  Ref<Bitmap> background;
  Ref<Bitmap> coinBag;
  Ref<DisplayObject> newMark;
  bool _selected = false;
};

class FriendUnit final : public Sprite {
 public:
  static constexpr int WIDTH = 140;

  FriendUnit(FriendData* data, FriendCardKind kind);

  const Ref<FriendUnitContent> content;

  FriendData& friendData() const { return content->friendData(); }
  void setFriendData(FriendData* data);
  void validate() { content->validate(); }

 private:
  Sprite* createButton(std::string_view labelKey, Point size, double top);
  void raise(FriendListEvent::Type type);
  void sendGift();

  FriendCardKind kind;
};

class BlankFriendUnit final : public ButtonBase {
 public:
  BlankFriendUnit();
};

}  // namespace velmora
