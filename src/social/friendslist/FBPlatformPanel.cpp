/*
 * Builds the page from a fixed row with the invitation and an area above it that holds either a
 * note or the pages of friends. fillData decides which of the two is shown and clears the area
 * before each change. A tapped cell sends the connect id of its user in an event that bubbles up,
 * so the page itself handles no adding.
 */
#include "social/friendslist/FBPlatformPanel.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "social/friends/FriendEvents.h"
#include "social/friendslist/Avatar.h"
#include "social/friendslist/FriendsPanel.h"
#include "social/sharing/PlatformShare.h"
#include "ui/asset/Asset.h"
#include "ui/button/ButtonFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double AVATAR_MARGIN = 6.5;
constexpr double NAME_MIDDLE = 151;
constexpr Point LABEL{68, 8};
constexpr int CELLS_X = 65;
constexpr double CELLS_Y = 35;
/// The arrows stand so far below the top of the cells.
constexpr int ARROWS_DROP = 56;
constexpr double EMPTY_MIDDLE = 112;
constexpr double INVITE_MIDDLE = 238;
constexpr double INVITE_GAP = 14;

}  // namespace

// Starts from an empty cell, so it can be called again with another user without leaving the
// former picture and name behind.
void FBFriendUnit::reset(const FBUserData& user) {
  connectId = user.id;
  removeChildren();
  addChild(Asset::getBitmap("PlatformFriendUnitBG").get());
  auto avatar = addNew<Avatar>(user.image);
  avatar->moveTo(AVATAR_MARGIN, AVATAR_MARGIN);
  const auto style = Config::STYLE().popupField().withAlign(TextAlign::CENTER);
  DisplayUtil::add(GameTextField::createFitted(escapeMarkup(user.name), style, avatar->width()).get(), this,
                   AVATAR_MARGIN, NAME_MIDDLE, Aligns::LEFT);
  // Lays the icon's lower right corner on that of the avatar, which must be in place by then.
  DisplayUtil::addTogether(Asset::getBitmap("AddFriendIcon").get(), avatar.get(), 0, 0, Aligns::BOTTOM_RIGHT,
                           Aligns::BOTTOM_RIGHT);
}

void FBFriendUnit::onClick() { emit(FBFriendEvent::ADD_FB_FRIEND, connectId); }

FBPlatformPanel::FBPlatformPanel() : listArea(addNew<Sprite>()) {
  const auto text =
      GameTextField::createLabel(Lang::getWord("friendslist", "platform_invite"), Config::STYLE().normalField());
  const auto button = ButtonFactory::createLabelButton(Lang::getWord("friendslist", "invite"), 20);
  // Centres text, gap and button as one group, so it needs both widths first. On a panel 700 wide,
  // with a text of 300 and a button of 100, the row starts at (700 - 300 - 14 - 100) / 2 = 143.
  const double left = (FriendsPanel::panelWidth() - text->width() - INVITE_GAP - button->width()) / 2;
  DisplayUtil::add(text.get(), this, left, INVITE_MIDDLE, Aligns::LEFT);
  DisplayUtil::addTogether(button.get(), text.get(), INVITE_GAP, 0, Aligns::LEFT, Aligns::RIGHT);
  button->addEventListener(PointerEvent::CLICK, {this, [this] { emit(PlatformShareEvent::SHARE_FB); }});
  // Without the extensions there is no network to ask for friends, and the page would stand empty.
  if (!Config::DEVICE().hasNativeExtensions()) showNote("fb_friendslist_unavailable");
}

void FBPlatformPanel::showNote(std::string_view key) {
  const double width = FriendsPanel::panelWidth();
  const auto text = GameTextField::createParagraph(
      Lang::getWord("friendslist", key), Config::STYLE().popupField().withAlign(TextAlign::CENTER), width - 100);
  // The note goes into the list area, not onto the page, so that fillData removes it along with
  // the rest.
  DisplayUtil::add(text.get(), listArea.get(), width / 2, EMPTY_MIDDLE, Aligns::CENTER);
}

void FBPlatformPanel::fillData(std::span<const FBUserData> users) {
  // An empty list leaves the flag down, so a later list can still replace the note.
  if (hasList) return;
  hasList = !users.empty();
  listArea->removeChildren();
  if (!hasList) return showNote("fb_friendslist_empty");
  const double width = FriendsPanel::panelWidth();
  const auto label =
      GameTextField::createLabel(Lang::getWord("friendslist", "fb_friends_label"), Config::STYLE().popupSmallField());
  DisplayUtil::add(label.get(), listArea.get(), LABEL.x, LABEL.y);
  // The page is placed lower by the same drop that its cells are raised by: it stands at 35 + 56 =
  // 91, and the cells start at 91 - 56 = 35, which is CELLS_Y. Change both together. The width
  // leaves 10 free on either side.
  const FlipPageOptions page{.pageWidth = static_cast<int>(width) - 20, .startX = CELLS_X, .startY = -ARROWS_DROP};
  DisplayUtil::add(FlipPage::create<FBFriendUnit>(users, page).get(), listArea.get(), 10, CELLS_Y + ARROWS_DROP);
}

}  // namespace velmora
