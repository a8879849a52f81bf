/*
 * Shows one visited player on a card, and turns button clicks into events that carry that player's
 * ids. The constructor builds everything with empty texts and hidden buttons. `setFriendData` then
 * fills the card, and `setIsFriend` picks the button from the stored data, so it has to follow
 * each new player.
 */
#include "ui/info/FriendArea.h"

#include "base/controls/Icon.h"
#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "social/friendslist/Avatar.h"
#include "social/friendslist/FriendAreaEvent.h"
#include "social/gifts/GiftEvent.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/button/LabelButton.h"

namespace velmora {
namespace {

using DisplayUtil::addTogether;

constexpr double AVATAR_SIZE = 60;
constexpr double AVATAR_MARGIN = 8;
constexpr Point LEVEL_ICON_POSITION{69, 7};
constexpr double LEVEL_ICON_SIZE = 34;
constexpr Point PLATE_POSITION{76, 42};
constexpr double NAME_WIDTH = 100;
constexpr double HOME_VALUE_WIDTH = 82;
constexpr double HOME_VALUE_MARGIN = 6;
constexpr int SMALL_FONT_SIZE = 16;
constexpr Point VIP_MARK_POSITION{-12, -16};
constexpr double BUTTON_GAP = 10;

}  // namespace

FriendArea::FriendArea()
    : background(Asset::getBitmap("FriendAreaBG")),
      avatar(make<Avatar>("", AVATAR_SIZE, AVATAR_SIZE)),
      vipMark(Asset::getBitmap("VIPHeadIcon")) {
  addChild(background.get());
  addTogether(avatar.get(), background.get(), AVATAR_MARGIN, 0, Aligns::LEFT, Aligns::LEFT);
  // The fields go on before the VIP mark, which is then drawn above them.
  createFields();
  vipMark->setName("VIPHeadIcon");
  DisplayUtil::add(vipMark.get(), this, VIP_MARK_POSITION.x, VIP_MARK_POSITION.y);
  giftButton = createButton("gift", {this, &FriendArea::onGiftClicked});
  addFriendButton = createButton("add_friend", {this, &FriendArea::onAddFriendClicked});
}

// Each neighbour is added before its text, which is aligned to it. The order also sets the layers:
// plate, level icon, then name.
void FriendArea::createFields() {
  const TextStyle small = Config::STYLE().baseStyle().withSize(SMALL_FONT_SIZE);

  const auto plate = Asset::getBitmap("WhiteHomeValueBG");
  DisplayUtil::add(plate.get(), this, PLATE_POSITION.x, PLATE_POSITION.y);
  homeValueField = GameTextField::createFitted("", small.withColor(Palette::DARK_TEAL).withAlign(TextAlign::RIGHT),
                                               HOME_VALUE_WIDTH);
  // The negative margin keeps the right edge of the number 6 inside the plate's right edge.
  addTogether(homeValueField.get(), plate.get(), -HOME_VALUE_MARGIN, 0, Aligns::RIGHT, Aligns::RIGHT);

  const auto levelIcon = make<Icon>("SmallLevelIcon", LEVEL_ICON_SIZE);
  DisplayUtil::add(levelIcon.get(), this, LEVEL_ICON_POSITION.x, LEVEL_ICON_POSITION.y);
  // Fitted to the icon's own width, so a long level number stays within it.
  levelField = GameTextField::createFitted(
      "", small.withColor(Palette::WHITE).withRim(Palette::DARK_CORAL).withAlign(TextAlign::CENTER),
      levelIcon->width());
  addTogether(levelField.get(), levelIcon.get(), 0, 0, Aligns::CENTER, Aligns::CENTER);

  nameField = GameTextField::createFitted(
      "", Config::STYLE().normalField().withColor(Palette::WHITE).withRim(Palette::DARK_TEAL), NAME_WIDTH);
  // Moving left by the gutter cancels the field's inner margin, so the letters themselves start at
  // the icon's right edge.
  addTogether(nameField.get(), levelIcon.get(), -TextField::GUTTER, 0, Aligns::LEFT, Aligns::RIGHT);
}

Ref<LabelButton> FriendArea::createButton(std::string_view key, const Callback<PointerEvent&>& onClick) {
  auto button = make<LabelButton>(Lang::getWord("friendslist", key));
  // Hidden until `setIsFriend` chooses, as nothing is known of the player yet.
  button->setVisible(false);
  button->addEventListener(PointerEvent::CLICK, onClick);
  // Both buttons get this same place, 10 below the card's left corner, so no more than one may be
  // visible.
  addTogether(button.get(), background.get(), 0, BUTTON_GAP, Aligns::TOP_LEFT, Aligns::BOTTOM_LEFT);
  return button;
}

// Replaces the whole card but leaves the buttons as they were for the previous player.
void FriendArea::setFriendData(FriendCard data) {
  _friendData = std::move(data);
  avatar->setUrl(_friendData.headURL);
  homeValueField->setText(std::to_string(_friendData.homeValue));
  levelField->setText(std::to_string(_friendData.level));
  // The name is plain text, so escaping makes a character such as "<" show as typed instead of
  // starting markup.
  nameField->setText(escapeMarkup(_friendData.name));
  vipMark->setVisible(_friendData.isvip);
}

// The built-in friend hides both buttons whatever `isFriend` says. For others exactly one shows:
// true gives the gift button, false the add-friend button.
void FriendArea::setIsFriend(bool isFriend) {
  giftButton->setVisible(!_friendData.isDefault && isFriend);
  addFriendButton->setVisible(!_friendData.isDefault && !isFriend);
}

// The id is read at the click, so the gift goes to the player set last.
void FriendArea::onGiftClicked() { emit(GiftEvent::SEND_GIFT, _friendData.uid); }

void FriendArea::onAddFriendClicked() {
  // Listeners get `ucode` first and `uid` second; both are strings, so a swap would still compile.
  emit(FriendAreaEvent::CLICK_FRIENDAREA_ADDFRIEND, _friendData.ucode, _friendData.uid);
}

}  // namespace velmora
