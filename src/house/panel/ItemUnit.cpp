/*
 * Builds the parts of a card once and redraws them for whichever item the card is given next. The
 * constructor makes the texts, icons and marks; show() fills, measures and places them and decides
 * which are seen, so nothing of the previous item may be left standing. The rating is set before
 * the delivery time is fitted, because the time gets only the space the stars leave. The new mark
 * rests on times, on a saved flag for the app version and, for stored items, on a flag in the item
 * itself.
 */
#include "house/panel/ItemUnit.h"

#include <fmt/format.h>

#include "base/controls/Icon.h"
#include "base/lang/Lang.h"
#include "base/utils/CurrencyFormatter.h"
#include "base/utils/DateFormatter.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "ui/asset/Asset.h"
#include "ui/asset/ItemIcon.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/text/GameTextField.h"
#include "ui/text/IconLabel.h"
#include "ui/text/NewMark.h"

namespace velmora {
namespace {

// One row of the strip; the row for n stars begins at 18 * (n - 1).
constexpr Rect STAR_ROW{0, 0, 59, 18};
constexpr double MIDDLE = ItemUnit::WIDTH / 2.0;
constexpr double EDGE = 6;
/// Between a delivery time and the stars after it.
constexpr double TIME_GAP = 6;
constexpr double NAME_WIDTH = 130;
constexpr double NAME_MIDDLE = 23;
/// A name of two lines shrinks to stand between these, clear of the price's icon and the picture below it.
constexpr double NAME_TOP = 4;
constexpr double NAME_BOTTOM = 40;
constexpr double PRICE_MIDDLE = 56;
constexpr double PICTURE_SIZE = 85;
constexpr double PICTURE_MIDDLE = 100;
constexpr double FOOT_MIDDLE = 169;
constexpr double MARKS_TOP = 68;
constexpr double MARKS_BOTTOM = 154;
constexpr int PRICE_ICON_WIDTH = 26;
constexpr int CLOCK_ICON_WIDTH = 26;
constexpr int BUILD_ICON_WIDTH = 36;
constexpr int LOCK_WIDTH = 132;
constexpr int LOCK_HEIGHT = 36;
constexpr std::int64_t NEW_FOR_SECONDS = 2 * Game::WEEK_SECOND;

/// Stretched once for all cards.
struct Backgrounds {
  static constexpr bool MADE_ON_FIRST_USE = true;
  Ref<Picture> card = NineSliceBitmapFactory::transferNineSliceBitmap(NineSliceBitmapFactory::getItemUnitBG().get(),
                                                                      ItemUnit::WIDTH, ItemUnit::HEIGHT);
  Ref<Picture> colorCard = NineSliceBitmapFactory::transferNineSliceBitmap(
      NineSliceBitmapFactory::getColorItemUnitBG().get(), ItemUnit::WIDTH, ItemUnit::HEIGHT);
  Ref<Picture> lock = NineSliceBitmapFactory::transferNineSliceBitmap(NineSliceBitmapFactory::getItemLockBG().get(),
                                                                      LOCK_WIDTH, LOCK_HEIGHT);
};

/// When this device first drew a card under the present version.
std::int64_t firstSeenVersion() {
  // The version is part of the key, so an update starts a period of its own.
  const std::string flag = "showItemNew" + Config::HOST().appVersion();
  GameDataManager& saved = GameDataManager::getInstance();
  if (saved.getFlag(flag).is_null()) saved.setFlag(flag, Game::now());
  return json::toInt64(saved.getFlag(flag));
}

bool isNew(const ItemData& item) {
  const ItemVO& vo = *item.vo();
  const auto isRecent = [](std::int64_t time) { return time != 0 && Game::now() - time <= NEW_FOR_SECONDS; };
  // Asked before the early returns, since the call also records the first sighting; otherwise a
  // run of stored or freshly updated items would put off the start of the period.
  const bool versionIsRecent = isRecent(firstSeenVersion());
  if (isRecent(vo.updateTime())) return true;
  // A stored item keeps its mark until the mediator clears showNew, which it does after filling
  // the storage tab.
  if (item.id != ItemData::NO_ID) return item.status == ItemStatus::INACTIVE && item.showNew;
  return versionIsRecent && vo.v() == Config::HOST().appVersion() && vo.status() != ItemVOStatus::DEACTIVE;
}

}  // namespace

ItemUnitStar::ItemUnitStar() : strip(addNew<Bitmap>(Asset::getBMD("ItemStar").get())) {
  // The mask lies in the parent's coordinates, so it stays put while the strip moves beneath it.
  strip->setMask(Mask{STAR_ROW});
}

// Ratings count from 1: for 3 stars the top is 36, and the strip moves up by 36 to bring the third
// row into the window.
void ItemUnitStar::setValue(int stars) {
  if (stars == this->stars) return;
  this->stars = stars;
  const double top = STAR_ROW.height * (stars - 1);
  // The strip's rows hold their stars at the left; a short row would leave a gap before the card's edge.
  const PixelRect row{0, static_cast<int>(top), static_cast<int>(STAR_ROW.width), static_cast<int>(STAR_ROW.height)};
  const PixelRect shown = strip->picture()->crop(row)->visibleBounds();
  // If the visible stars of a row end at 40 of its 59 pixels, the strip moves 19 to the right and
  // shownLeft grows by the same 19.
  const double shift = STAR_ROW.width - shown.right();
  strip->moveTo(shift, -top);
  _shownLeft = shown.x + shift;
}

ItemUnit::ItemUnit() {
  const StyleConfig& styles = Config::STYLE();
  background = addNew<Bitmap>(service<Backgrounds>().card.get());
  nameField = addNew<GameTextField>("", styles.unitItemName());
  nameField->setWordWrap(true);
  nameField->setShrinkToFit(true);
  nameField->setSize(NAME_WIDTH, NAME_BOTTOM - NAME_TOP + 2 * TextField::GUTTER);
  picture = addNew<ItemIcon>("", PICTURE_SIZE);
  price = addNew<IconLabel>("CoinIcon", PRICE_ICON_WIDTH, "", styles.unitItemPrice());
  time = addNew<IconLabel>("ClockIcon", CLOCK_ICON_WIDTH, "", styles.unitItemTime());

  // Adds the part at its lasting place and hands it back, so that it can be stored in its member
  // in one step.
  const auto place = [this](const auto& part, double x, double y, Aligns align) {
    DisplayUtil::add(part.get(), this, x, y, align);
    return part;
  };
  buildMark = place(make<Icon>("DIYIcon", BUILD_ICON_WIDTH), EDGE, HEIGHT - EDGE, Aligns::BOTTOM_LEFT);
  star = place(make<ItemUnitStar>(), WIDTH - EDGE, FOOT_MIDDLE, Aligns::RIGHT);
  colorMark = place(Asset::getBitmap("ColorItemIcon"), WIDTH - EDGE, MARKS_BOTTOM, Aligns::BOTTOM_RIGHT);
  newMark = place(make<NewMark>("SmallNewIcon"), EDGE, MARKS_BOTTOM - EDGE, Aligns::BOTTOM_LEFT);
  discountMark = place(Asset::getLocaleBitmap("ItemDiscountIcon"), 0, MARKS_TOP, Aligns::TOP_LEFT);

  lockStrip = make<Sprite>();
  lockStrip->addNew<Bitmap>(service<Backgrounds>().lock.get());
  lockLabel = lockStrip->addNew<IconLabel>("LockIcon", 0, "", styles.unitItemLock());
  place(lockStrip, MIDDLE, HEIGHT - EDGE, Aligns::BOTTOM);
}

void ItemUnit::show(ItemData* data, bool locked) {
  // Must come first, because isShopCard() reads the item's id from here.
  _itemData = share(data);
  _locked = locked;
  const ItemVO& vo = *data->vo();
  const bool forSale = isShopCard() && !locked;
  setName(data->gid());
  setHandCursor(!locked);
  // A reused card may still wear the colour background.
  setColorFamily(false);

  nameField->setText(vo.name());
  // Measured after the text is set. A short name is centred on 23; a taller one is moved up until
  // its last line ends at 40, so a text 36 high begins exactly at 4.
  const double nameHeight = nameField->textHeight();
  nameField->moveTo(MIDDLE - NAME_WIDTH / 2,
                    std::min(NAME_MIDDLE - nameHeight / 2, NAME_BOTTOM - TextField::GUTTER - nameHeight));
  picture->setGid(data->gid());
  DisplayUtil::center(picture.get(), MIDDLE, PICTURE_MIDDLE);

  lockStrip->setVisible(locked);
  lockLabel->setText(Lang::getWord("stuffPanel", "level", vo.level()));
  // The label's width changes with the level's digits, so it is centred again at each showing.
  DisplayUtil::center(lockLabel.get(), LOCK_WIDTH / 2.0, LOCK_HEIGHT / 2.0);

  price->setVisible(forSale);
  // A discount of 1 means the full price. The coin discount counts when there is a coin price,
  // otherwise the cash discount.
  discountMark->setVisible(forSale && (vo.coin() != 0 ? vo.coinDiscount() : vo.cashDiscount()) != 1);
  if (forSale) showPrice(vo);
  // A shop card gives the time unless the item is built from parts, whose mark then takes the same
  // corner. A stored item gives it only while it has still to be delivered.
  time->setVisible(isShopCard() ? forSale && !vo.isCominationItem() : data->needDeliver && vo.deliverTime() > 0);
  star->setVisible(!locked);
  star->setValue(vo.star());
  time->setText(DateFormatter::formatDeliverTime(vo.deliverTime()));
  // Undoes any shrinking done for the item before, which would otherwise carry over.
  time->setScale(1);
  // The room runs from the left edge to the first star, less the gap: with the rating at x 75 and
  // its stars beginning at 20, that is 75 + 20 - 6 - 6 = 83.
  DisplayUtil::restrain(time.get(), star->x() + star->shownLeft() - TIME_GAP - EDGE);
  DisplayUtil::locate(time.get(), EDGE, FOOT_MIDDLE, Aligns::LEFT);
  buildMark->setVisible(forSale && vo.isCominationItem());
  colorMark->setVisible(forSale && !vo.colorItems().empty());
  newMark->setVisible(isNew(*data));
}

bool ItemUnit::showNew() const { return newMark->visible(); }

void ItemUnit::setColorFamily(bool isFamily) {
  background->setPicture((isFamily ? service<Backgrounds>().colorCard : service<Backgrounds>().card).get());
  background->setName(isFamily ? "ColorItemUnitBG" : "ItemUnitBG");
}

// A VIP's own discount is taken at the purchase and not shown here.
void ItemUnit::showPrice(const ItemVO& vo) {
  // An item that costs neither coins nor cash gets the coin icon with a price of 0.
  price->setIconSymbol(vo.coin() != 0 || vo.cash() == 0 ? "CoinIcon" : "CashIcon");
  price->setText(CurrencyFormatter::format(vo.originCoin() != 0 ? vo.originCoin() : vo.cash()));
  DisplayUtil::center(price.get(), MIDDLE, PRICE_MIDDLE);
}

}  // namespace velmora
