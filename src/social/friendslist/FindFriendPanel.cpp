/*
 * Lays out two rows of entry and buttons with the player's own invite code between them, and turns
 * presses into events. The friend code is trimmed and checked here before its event goes out,
 * while an invite code is sent on for the server to judge. The own code starts blank, so refresh
 * has to run before the page is shown. The entry fields draw their own hints and watch the whole
 * stage to know when to show them.
 */
#include "social/friendslist/FindFriendPanel.h"

#include "base/lang/Lang.h"
#include "base/layout/LineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "platform/display/Stage.h"
#include "social/friends/FriendEvents.h"
#include "social/friendslist/FriendListEvent.h"
#include "social/friendslist/FriendsPanel.h"
#include "social/friendslist/NoticePopup.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/ButtonFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr Rgb HINT_COLOR = 0x999999;
constexpr double INPUT_MARGIN = 10;
constexpr int BUTTON_PADDING = 20;
constexpr double ROW_GAP = 10;
// The line about the row stands under it: above it, it would lie beneath a guide's arrow at the field.
constexpr double FIND_ROW_Y = 20;
constexpr double TITLE_Y = 80;
constexpr double DIVIDER_Y = 132;
constexpr double OWN_CODE_Y = 150;
constexpr double INVITE_ROW_Y = 198;

std::string word(std::string_view key, const auto&... args) { return Lang::getWord("friendslist", key, args...); }

}  // namespace

EnterTextField::EnterTextField(const std::string& hintText, double width) : input(make<TextField>()) {
  const auto background = NineSliceBitmapFactory::getTextInputFieldBG();
  background->setSize(width, TEXT_HEIGHT);
  addChild(background.get());

  const auto style = Config::STYLE().normalField().withAlign(TextAlign::CENTER);
  // Fitted to the width inside both margins: a field of 192 leaves 172 for the hint.
  hint = GameTextField::createFitted(hintText, style.withColor(HINT_COLOR), width - 2 * INPUT_MARGIN);
  DisplayUtil::add(hint.get(), this, INPUT_MARGIN, TEXT_HEIGHT / 2.0, Aligns::LEFT);

  input->setFormat(TextFormatUtil::createTextFormat(style));
  input->setEditable(true);
  input->setMaxChars(MAX_CHARACTERS);
  // Takes its place and size from the hint, which must therefore be located first. A hint 26 high,
  // centred in 46, has its top at 10, and the input gets the remaining 36 down to the lower edge.
  input->setSize(hint->width(), TEXT_HEIGHT - hint->y());
  DisplayUtil::add(input.get(), this, hint->x(), hint->y());
  // Listens on the stage because a press anywhere else is what can bring the hint back.
  service<Stage>().addEventListener(PointerEvent::PRESS, {this, &EnterTextField::onAnyPress});
}

const std::string& EnterTextField::text() const { return input->text(); }

void EnterTextField::onAnyPress(const PointerEvent& press) {
  // A press on this input hides the hint before anything is typed. A press elsewhere shows it
  // again only if the entry is still empty, since the two texts would overlap.
  hint->setVisible(press.targetAs<TextField>() != input && text().empty());
}

FindFriendPanel::FindFriendPanel()
    : enterIDField(make<EnterTextField>(word("enter_id_notice"), 192)),
      enterInviteCodeField(make<EnterTextField>(word("enter_invite_code"), 212)),
      addFriendButton(ButtonFactory::createLabelButton(word("add_friend_button"), BUTTON_PADDING)) {
  const double width = FriendsPanel::panelWidth();
  const auto style = Config::STYLE().popupField().withAlign(TextAlign::CENTER);
  DisplayUtil::add(GameTextField::createParagraph(word("find_friend"), style, width - 20).get(), this, width / 2,
                   TITLE_Y, Aligns::TOP);
  const auto suggestButton = ButtonFactory::createBlueLabelButton(word("suggest_friends"), BUTTON_PADDING);
  addRow({enterIDField.get(), addFriendButton.get(), suggestButton.get()}, FIND_ROW_Y);

  // A corner radius of half the height of 3 gives the line round ends; it stops 60 short of either
  // side.
  graphics().drawRoundRect({60, DIVIDER_Y, width - 120, 3}, 1.5, Fill{.color = Palette::SAND});
  ownCode = GameTextField::createParagraph("", style.withSize(20), width - 60);
  DisplayUtil::add(ownCode.get(), this, width / 2, OWN_CODE_Y, Aligns::TOP);
  const auto rewardButton = ButtonFactory::createLabelButton(word("get_invite_reward"), BUTTON_PADDING);
  const auto label = GameTextField::createLabel(word("friend_code_notice"), Config::STYLE().normalField());
  // Keeping the whole row lets the label, field and button be hidden and shown together.
  inviteCodeRow = share(addRow({label.get(), enterInviteCodeField.get(), rewardButton.get()}, INVITE_ROW_Y));

  addFriendButton->addEventListener(PointerEvent::PRESS, {this, &FindFriendPanel::addFriend});
  suggestButton->addEventListener(PointerEvent::PRESS, {this, [this] { emit(FriendListEvent::CLICK_SUGGEST_BUTTON); }});
  rewardButton->addEventListener(PointerEvent::PRESS, {this, &FindFriendPanel::redeemInviteCode});
}

void FindFriendPanel::refresh() {
  // Escaped because the code is put into a text that may carry markup.
  ownCode->setText(word("share_invite_code", escapeMarkup(Config::HOST().inviteCode())));
}

// Places the parts from left to right and centres the row on the panel. The row belongs to the
// panel's children, and the pointer returned is only borrowed.
Sprite* FindFriendPanel::addRow(std::initializer_list<DisplayObject*> parts, double y) {
  auto row = addNew<Sprite>();
  HLineLayout line(row.get(), {.align = Aligns::LEFT, .horizontalGap = ROW_GAP});
  line.add(parts);
  // Must run before the row is located, as centring depends on its final width.
  line.layout();
  DisplayUtil::locate(row.get(), FriendsPanel::panelWidth() / 2, y, Aligns::TOP);
  return row.get();
}

// Codes are copied from elsewhere, often with the spaces around them.
void FindFriendPanel::addFriend() {
  const std::string ucode(trim(enterIDField->text()));
  // Tested after trimming, so an entry of nothing but spaces counts as empty too.
  if (ucode.empty()) return NoticePopup::show("invalid_input");
  // The player's own code is stopped here and never reaches the event.
  if (ucode == Config::HOST().ucode()) return NoticePopup::show("add_self_error");
  emit(FriendListEvent::CLICK_ADD_NEW_FRIEND, ucode);
}

void FindFriendPanel::redeemInviteCode() {
  emit(InviteCodeEvent::GET_INVITE_CODE_REWARD, std::string(trim(enterInviteCodeField->text())));
}

}  // namespace velmora
