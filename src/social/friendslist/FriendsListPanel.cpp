/*
 * Lays the cards of one page out in a single row behind a fixed window, and moves that row by
 * dragging or by the arrows. A new list replaces the cards, sets how far the row may travel and
 * returns it to its start. A press is noted first, and the tap that the scroller then reports
 * becomes an event, which the mediator picks up on the whole panel. The page around the strip
 * swaps it for a loading clip and back.
 */
#include "social/friendslist/FriendsListPanel.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "social/LoadingClip.h"
#include "social/friendslist/FriendsPanel.h"
#include "ui/asset/Palette.h"
#include "ui/button/ButtonFactory.h"
#include "ui/page/SwipeScroller.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double PITCH = FriendUnit::WIDTH + FriendsList::UNIT_GAP;
constexpr double SIDE_MARGINS = 25;
constexpr double LIST_Y = 11;

}  // namespace

// The window is what the arrows and their gaps leave of the width, so both arrows must stay
// declared before it. The scroller must exist before updateArrows asks it for the ends.
FriendsList::FriendsList(FriendCardKind kind, double width, double height)
    : kind(kind),
      leftArrow(ButtonFactory::createAssetButton("ArrowLeft")),
      rightArrow(ButtonFactory::createAssetButton("ArrowRight")),
      window(Rect::between(leftArrow->width() + BUTTON_GAP, 0, width - rightArrow->width() - BUTTON_GAP, LIST_HEIGHT)),
      row(addNew<Sprite>()) {
  DisplayUtil::add(leftArrow.get(), this, 0, height / 2, Aligns::LEFT);
  DisplayUtil::add(rightArrow.get(), this, width, height / 2, Aligns::RIGHT);
  leftArrow->addEventListener(PointerEvent::PRESS, {this, [this] { turnPage(PAGE_DISTANCE); }});
  rightArrow->addEventListener(PointerEvent::PRESS, {this, [this] { turnPage(-PAGE_DISTANCE); }});

  row->setX(window.x);
  row->setMask(Mask{window});
  row->addEventListener(PointerEvent::PRESS, {this, &FriendsList::onPress});
  scroller = make<SwipeScroller>(row.get());
  scroller->tapped = {this, &FriendsList::onTap};
  scroller->moved.add({this, &FriendsList::updateArrows});
  updateArrows();
}

// A null list must be kept out by the caller, as the panel's fill methods do, because the list is
// dereferenced here.
void FriendsList::fillFriends(const FriendList& list) {
  if (std::exchange(shown, list) == list) return;
  row->removeChildren();
  units.clear();
  for (const auto& data : *list) {
    units.emplace_back(row->addNew<FriendUnit>(data.get(), kind));
    if (data->isDefault()) _defaultFriend = units.back();
  }
  while (row->numChildren() < MAX_UNIT_COUNT) row->addNew<BlankFriendUnit>();

  // Presses between the cards drag the row too.
  const double width = layout();
  row->graphics().clear();
  row->graphics().drawRect({0, 0, width, LIST_HEIGHT}, Fill{.alpha = 0});
  // The row's x runs from where its last card meets the window's right edge up to the window's
  // left edge. Six cards are 6 * 147 - 7 = 875 wide.
  scroller->setRange(window.right() - width, window.x);
  scroller->jumpTo(window.x);
}

void FriendsList::refresh() {
  for (const auto& unit : units) unit->validate();
  if (Game::isAtHome()) select(nullptr);
}

void FriendsList::removeFriend(const std::string& uid) {
  for (const auto& unit : units) {
    if (unit->friendData().uid() == uid) unit->removeFromParent();
  }
  // The loop above only detaches the card; units drops it by its missing parent, so that both stay
  // in step.
  std::erase_if(units, [](const auto& unit) { return unit->parent() == nullptr; });
  layout();
}

double FriendsList::layout() {
  for (int index = 0; const auto& card : row->children()) card->setX(PITCH * index++);
  return PITCH * row->numChildren() - UNIT_GAP;
}

void FriendsList::updateArrows() {
  leftArrow->setEnable(!scroller->isAtStart());
  rightArrow->setEnable(!scroller->isAtEnd());
}

// A card that the window's left edge cuts is first brought fully in.
void FriendsList::turnPage(int distance) {
  // With the window at 60 and the row at -140, the remainder of -200 by 147 is -53. The row then
  // counts from -87, exactly one card out, before it moves by five cards.
  scroller->jumpTo(row->x() - std::fmod(row->x() - window.x, PITCH) + distance);
}

void FriendsList::onPress(const PointerEvent& press) {
  // Kept for onTap, so that a tap on a button is not also taken as a tap on the card.
  pressedOnButton = press.targetAs<LabelButton>() != nullptr || press.targetAs<AssetButton>() != nullptr;
}

void FriendsList::onTap(DisplayObject* target) {
  if (pressedOnButton) return;
  if (auto* card = dynamic_cast<FriendUnitContent*>(target)) {
    const FriendData& data = card->friendData();
    if (_lockToDefaultFriend && !data.isDefault()) return;
    select(card);
    emit(FriendListEvent::CLICK_VISITE_FRIEND, data.ucode(), data.uid());
  } else if (dynamic_cast<BlankFriendUnit*>(target) != nullptr && !_lockToDefaultFriend) {
    emit(FriendListEvent::CLICK_BLANK_FRIEND_UNIT);
  }
}

void FriendsList::select(FriendUnitContent* card) {
  if (selected) selected->setSelected(false);
  selected = card;
  if (selected) selected->setSelected(true);
}

FriendsListPanel::FriendsListPanel(FriendCardKind kind)
    : friendsList(addNew<FriendsList>(kind, FriendsPanel::panelWidth() - SIDE_MARGINS, LIST_HEIGHT)), kind(kind) {
  // LIST_HEIGHT above is this class's 205, not the strip's 258, so the arrows stand at 102.5.
  friendsList->moveTo(SIDE_MARGINS / 2, LIST_Y);
}

// Below the tabs the cards and their buttons fill the page's height, so the title stands in the tab strip above it.
void FriendsListPanel::fitTitleInto(const Rect& room) {
  if (kind != FriendCardKind::SUGGESTION) return;
  // The title is made anew at each fit, since its room changes with the width of the player's ID.
  removeChild(title.get());
  const auto style = Config::STYLE().labelButton().withRim(Palette::DARK_TEAL).withAlign(TextAlign::CENTER);
  const auto field = GameTextField::createFitted(Lang::getWord("friendslist", "suggest_friends"), style, room.width);
  title = field;
  DisplayUtil::add(field.get(), this, room.center().x, room.center().y, Aligns::CENTER);
}

void FriendsListPanel::fillFriends(const FriendList& list) {
  removeChild(loading.get());
  // Done here because the strip's own fill returns early for the list it already has.
  friendsList->setVisible(true);
  friendsList->fillFriends(list);
}

void FriendsListPanel::showLoading() {
  friendsList->setVisible(false);
  removeChild(loading.get());
  loading = addNew<LoadingClip>();
  DisplayUtil::center(loading.get(), FriendsPanel::panelWidth() / 2, FriendsPanel::PANEL_BOTTOM_HEIGHT / 2.0);
}

}  // namespace velmora
