// The card of the visited player, with a button that sends a gift to a friend or asks a stranger to be one.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class Avatar;
class GameTextField;
class LabelButton;

/// What the card shows of a player. The name is plain text.
struct FriendCard {
  std::string uid;
  std::string ucode;
  std::string name;
  std::string headURL;
  int level = 0;
  int homeValue = 0;
  bool isvip = false;
  /// The built-in friend, who gets neither button.
  bool isDefault = false;
};

class FriendArea final : public Sprite {
 public:
  FriendArea();

  void setFriendData(FriendCard data);
  /// Chooses the button; call it after `setFriendData`.
  void setIsFriend(bool isFriend);

 private:
  void createFields();
  Ref<LabelButton> createButton(std::string_view key, const Callback<PointerEvent&>& onClick);
  void onGiftClicked();
  void onAddFriendClicked();

  FriendCard _friendData;
  Ref<DisplayObject> background;
  Ref<Avatar> avatar;
  Ref<GameTextField> nameField;
  Ref<GameTextField> levelField;
  Ref<GameTextField> homeValueField;
  Ref<DisplayObject> vipMark;
  Ref<LabelButton> giftButton;
  Ref<LabelButton> addFriendButton;
};

}  // namespace velmora
