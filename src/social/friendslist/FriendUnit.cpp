/*
 * Draws the cards of the friends panel: one for a known player, with buttons that depend on the
 * kind of card, and a blank one that invites adding somebody. FriendUnitContent paints the
 * picture, name, figures and marks, and FriendUnit wraps it and adds the buttons. New data
 * rebuilds both, whereas validate and setSelected change only the marks or the background of a
 * finished card. Presses leave as events carrying the player's ids, so nothing here changes the
 * friends list.
 */
#include "social/friendslist/FriendUnit.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "base/utils/NumberUtil.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "platform/display/InputEvents.h"
#include "social/friendslist/Avatar.h"
#include "social/friendslist/SocialLevel.h"
#include "social/gifts/GiftEvent.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/ButtonFactory.h"
#include "ui/text/GameTextField.h"
#include "ui/text/NewMark.h"

namespace velmora {
namespace {

constexpr Rect HEAD{6.5, 6.5, 127, 127};
constexpr double NAME_MIDDLE = 149;
constexpr double FIGURES_MIDDLE = 181;
constexpr double HOME_VALUE_WIDTH = 62;
constexpr Point GIFT_BUTTON{FriendUnit::WIDTH - 10, 50};
constexpr Point INVITE_BUTTON{131, 37};
/// How far the gift button under the card reaches up over its bottom edge.
constexpr double GIFT_BUTTON_TOP = -4;
/// The invite button stands clear of the card, whose figures run down to its edge.
constexpr double INVITE_BUTTON_TOP = 6;

// The picture belongs to the card once added; the pointer returned is for reading its place or
// taking a share.
Bitmap* addPicture(Sprite* card, const std::string& symbol, Point at = {}, Aligns align = Aligns::TOP_LEFT) {
  const auto picture = Asset::getBitmap(symbol);
  picture->setName(symbol);
  DisplayUtil::add(picture.get(), card, at.x, at.y, align);
  return picture.get();
}

void addHeadFrame(Sprite* card) {
  for (const char* symbol : {"FriendHeadBG", "TemplateFriendHead"})
    addPicture(card, symbol, HEAD.center(), Aligns::CENTER);
}

void addCentredText(Sprite* card, const std::string& text, const TextStyle& style, Point centre, double width) {
  DisplayUtil::add(GameTextField::createFitted(text, style.withAlign(TextAlign::CENTER), width).get(), card, centre.x,
                   centre.y, Aligns::CENTER);
}

const char* plainBackground(const FriendData& data) {
  return data.isDefault() ? "DefaultFriendUnitBG" : "FriendUnitBG";
}

}  // namespace

// Children stack in the order they are added, so the background has to come first and the marks
// last. Sharing the data keeps it alive for the card even if the model's list is replaced. The
// selection is dropped because the background starts out plain again.
void FriendUnitContent::setFriendData(FriendData* data) {
  _friendData = share(data);
  _selected = false;
  removeChildren();
  background = share(addPicture(this, plainBackground(*data)));
  addHeadFrame(this);
  addNew<Avatar>(data->headURL())->moveTo(HEAD.topLeft());
  createName();
  createFigures();
  createMarks();
  validate();
}

void FriendUnitContent::createName() {
  const auto style =
      Config::STYLE().normalField().withColor(_friendData->isDefault() ? Palette::INK : Palette::DARK_TEAL);
  addCentredText(this, escapeMarkup(_friendData->name()), style, {HEAD.center().x, NAME_MIDDLE}, HEAD.width);
}

void FriendUnitContent::createFigures() {
  const Bitmap* bar = addPicture(this, "HVBarBG", {FriendUnit::WIDTH - 5, FIGURES_MIDDLE}, Aligns::RIGHT);
  // The value is centred in a box 62 wide that ends 4 before the bar's right edge, so its middle
  // lies 4 + 31 = 35 to the left of that edge.
  addCentredText(this, NumberUtil::formatBigValue(_friendData->homeValue(), {.useUnit = true}),
                 Config::STYLE().popupSmallField(),
                 {DisplayUtil::right(bar) - 4 - HOME_VALUE_WIDTH / 2, FIGURES_MIDDLE}, HOME_VALUE_WIDTH);

  const Rect badge = addPicture(this, "SmallLevelIcon", {2, FIGURES_MIDDLE - 1}, Aligns::LEFT)->boundsIn(this);
  // The badge stands 1 above the line of figures, at 180, and the added 1 brings the number back
  // to 181, level with the home value.
  addCentredText(this, std::to_string(_friendData->level()), Config::STYLE().levelField().withSize(17),
                 badge.center() + Point{0, 1}, badge.width);
}

void FriendUnitContent::createMarks() {
  coinBag = share(addPicture(this, "SmallCoinBag", {FriendUnit::WIDTH, 0}, Aligns::TOP_RIGHT));

  const auto badge = make<SocialLevel>();
  badge->setSocialLevel(_friendData->socialLevel());
  // Limits the badge to 0.7 of the head, 88.9 of 127, before it is aligned to the corner by its
  // final size.
  DisplayUtil::restrain(badge.get(), HEAD.width * 0.7);
  DisplayUtil::add(badge.get(), this, HEAD.right(), HEAD.bottom(), Aligns::BOTTOM_RIGHT);

  Point corner{2, HEAD.bottom() + 2};
  // The new mark stands on top of the VIP icon if there is one: with an icon 30 high, its lower
  // edge moves from 135.5 up to 105.5. Otherwise it takes the corner itself.
  if (_friendData->isvip()) corner.y = addPicture(this, "VIPHeadIcon", corner, Aligns::BOTTOM_LEFT)->y();
  newMark = make<NewMark>();
  DisplayUtil::add(newMark.get(), this, corner.x, corner.y, Aligns::BOTTOM_LEFT);
}

// Brings the two marks that can change in step with the data, without a rebuild. It needs the coin
// bag and the new mark, so createMarks must have run. The default friend never gets the new mark.
void FriendUnitContent::validate() {
  coinBag->setVisible(!_friendData->isVisited());
  newMark->setVisible(_friendData->isNew() && !_friendData->isDefault());
}

void FriendUnitContent::setSelected(bool selected) {
  _selected = selected;
  // Swaps the picture inside the existing bitmap, which keeps it beneath everything else on the
  // card.
  background->setPicture(Asset::getBMD(selected ? "FriendUnitSelectedBG" : plainBackground(*_friendData)).get());
}

FriendUnit::FriendUnit(FriendData* data, FriendCardKind kind) : content(make<FriendUnitContent>()), kind(kind) {
  setFriendData(data);
}

// Clears the buttons along with the content, since another player may need different ones. The
// content is filled before any button is made, because createButton places them by its height.
void FriendUnit::setFriendData(FriendData* data) {
  removeChildren();
  content->setFriendData(data);
  addChild(content.get());
  // A suggestion can only be invited. A friend gets the gift and remove buttons, except the
  // default one, which has neither and so cannot be removed from its card.
  if (kind == FriendCardKind::SUGGESTION) {
    createButton("invite", INVITE_BUTTON, INVITE_BUTTON_TOP)
        ->addEventListener(PointerEvent::PRESS, {this, [this] { raise(FriendListEvent::CLICK_ADD_NEW_FRIEND); }});
  } else if (!data->isDefault()) {
    createButton("gift", GIFT_BUTTON, GIFT_BUTTON_TOP)
        ->addEventListener(PointerEvent::PRESS, {this, &FriendUnit::sendGift});
    addNew<AssetButton>("RemoveFriendIcon")
        ->addEventListener(PointerEvent::CLICK, {this, [this] { raise(FriendListEvent::CLICK_REMOVE_FRIEND); }});
  }
}

Sprite* FriendUnit::createButton(std::string_view labelKey, Point size, double top) {
  const auto button = ButtonFactory::createLabelButton(Lang::getWord("friendslist", labelKey));
  button->back->setSize(size.x, size.y);
  // Leaves 5 free at the sides and 4 above and below: on the invite button of 131 by 37, the label
  // has 121 by 29.
  DisplayUtil::restrain(button->label.get(), size.x - 10, size.y - 8);
  DisplayUtil::center(button->label.get(), size.x / 2, size.y / 2 - 1);
  // Counted from the lower edge of the card: -4 makes the button overlap it, 6 leaves a gap.
  DisplayUtil::add(button.get(), this, WIDTH / 2.0, content->height() + top, Aligns::TOP);
  return button.get();
}

// The event takes the friend code before the uid, the reverse of FriendEvent; both are strings, so
// a swap would still compile. The data is read at the press, so it is that of the player shown
// then.
void FriendUnit::raise(FriendListEvent::Type type) { emit(type, friendData().ucode(), friendData().uid()); }

void FriendUnit::sendGift() { emit(GiftEvent::SEND_GIFT, friendData().uid()); }

BlankFriendUnit::BlankFriendUnit() {
  const double bottom = addPicture(this, "FriendUnitBG")->height();
  addHeadFrame(this);
  addPicture(this, "PlusIcon", {HEAD.right() - 2, HEAD.bottom() - 2}, Aligns::BOTTOM_RIGHT);
  // The caption is centred between the head and the card's lower edge: on a card 200 high, at
  // (133.5 + 200) / 2 = 166.75.
  addCentredText(this, Lang::getWord("friendslist", "add_friend"),
                 Config::STYLE().normalField().withColor(Palette::WALNUT),
                 {HEAD.center().x, (HEAD.bottom() + bottom) / 2}, HEAD.width);
}

}  // namespace velmora
