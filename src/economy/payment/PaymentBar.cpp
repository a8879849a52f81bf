/*
 * Builds the card of one pack from the bottom layer up: white background, amount, bonus band,
 * price button. The price button is mere artwork; the press listener sits on the card itself. The
 * event carries the pack and bubbles, because its listener is attached to the popup and not to the
 * card. The bonus shown comes from bonusOf, the same function that credit uses, so the card and
 * the payout follow one rule.
 */
#include "economy/payment/PaymentBar.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "economy/payment/PaymentEvents.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr Point AMOUNT{10, 14};
constexpr Rect BAND{30, 62, 121, 32};
constexpr Rgb BAND_COLOR = 0xFFF1C2;
constexpr double BONUS_INDENT = 31;
constexpr Rect BUTTON{10, 100, 141, 50};
constexpr double UNIT_WIDTH = 42;

}  // namespace

PaymentBar::PaymentBar(PaymentUnit pack, PaymentStatus status) : unit(std::move(pack)) {
  const auto card = NineSliceBitmapFactory::getWhiteBG();
  card->setSize(WIDTH, HEIGHT);
  addChild(card.get());
  addNew<IconLabel>(iconSymbol(), 44, std::to_string(unit.count), Config::STYLE().popupField().withSize(24))
      ->moveTo(AMOUNT);
  // Tested on the configured bonus, since bonusOf never gives a bonus to a pack whose add is 0.
  if (unit.add != 0) createBonusBand(bonusOf(unit, status));
  createPriceButton();
  addEventListener(PointerEvent::PRESS, {this, [this] { emit(PaymentEvent::CLICK_PAY_BUTTON, unit, Bubbles::YES); }});
}

void PaymentBar::createBonusBand(int bonus) {
  addNew<Shape>()->graphics().drawRoundRect(BAND, BAND.height / 2, Fill{.color = BAND_COLOR});
  const auto style = Config::STYLE().popupSmallField().withColor(Palette::DARK_CORAL);
  const auto amount = make<IconLabel>(iconSymbol(), 22, std::to_string(bonus), style);
  // Leaves 121 - 31 - 4 = 86 for icon and number; the indent keeps them clear of the tag, which is
  // centred on the band's left end.
  DisplayUtil::restrain(amount.get(), BAND.width - BONUS_INDENT - 4, BAND.height);
  DisplayUtil::add(amount.get(), this, BAND.x + BONUS_INDENT, BAND.center().y, Aligns::LEFT);
  DisplayUtil::add(Asset::getLocaleBitmap("PayTagHandsel").get(), this, BAND.x, BAND.center().y, Aligns::CENTER);
}

void PaymentBar::createPriceButton() {
  const auto back = NineSliceBitmapFactory::getButtonGreen();
  back->setSize(BUTTON.width, BUTTON.height);
  DisplayUtil::add(back.get(), this, BUTTON.x, BUTTON.y);

  const auto style = Config::STYLE().labelButton().withAlign(TextAlign::CENTER);
  // Before the store has sent a price the button shows a general word. A store price is outside
  // text put into a field that reads markup, so it is escaped.
  const auto price =
      unit.priceContent.empty() ? Lang::getWord("popup", "payment_buy") : escapeMarkup(unit.priceContent);
  // The price gets 141 - 42 - 14 = 85, so that it does not run into the unit word at the right.
  const auto priceField = GameTextField::createFitted(price, style, BUTTON.width - UNIT_WIDTH - 14);
  DisplayUtil::addTogether(priceField.get(), back.get(), 10, -1, Aligns::LEFT, Aligns::LEFT);
  const auto word =
      GameTextField::createFitted(Lang::getWord("common", "payment_tb_unit"), style.withSize(13), UNIT_WIDTH);
  DisplayUtil::addTogether(word.get(), back.get(), -8, -13, Aligns::BOTTOM_RIGHT, Aligns::BOTTOM_RIGHT);
}

}  // namespace velmora
