// The page for adding a friend by code, for reading one's own invite code and for entering another player's.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class GameTextField;
class LabelButton;
class PointerEvent;
class TextField;

/// An entry for a code. Its hint shows while it is empty and the player is busy elsewhere.
class EnterTextField final : public Sprite {
 public:
  static constexpr int TEXT_HEIGHT = 46;
  static constexpr int MAX_CHARACTERS = 11;

  EnterTextField(const std::string& hintText, double width);

  const std::string& text() const;

 private:
  void onAnyPress(const PointerEvent& press);

  Ref<GameTextField> hint;
  Ref<TextField> input;
};

class FindFriendPanel final : public Sprite {
 public:
  FindFriendPanel();

  const Ref<EnterTextField> enterIDField;
  const Ref<EnterTextField> enterInviteCodeField;
  const Ref<LabelButton> addFriendButton;

  /// The player's own invite code may have come since the page was made.
  void refresh();
  void hideEnterInviteCode() { inviteCodeRow->setVisible(false); }
  void showEnterInviteCode() { inviteCodeRow->setVisible(true); }

 private:
  Sprite* addRow(std::initializer_list<DisplayObject*> parts, double y);
  void addFriend();
  void redeemInviteCode();

  Ref<GameTextField> ownCode;
  Ref<Sprite> inviteCodeRow;
};

}  // namespace velmora
