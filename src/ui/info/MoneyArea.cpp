#include "ui/info/MoneyArea.h"

#include "base/utils/CurrencyFormatter.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "shell/native/GAUtil.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/Asset.h"
#include "ui/button/AssetButton.h"
#include "ui/effect/FlashMovie.h"
#include "ui/info/InfoPartEvent.h"
#include "ui/info/InfoPartLayout.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr int UNFILLED_AMOUNT = 1000;
constexpr double LABEL_WIDTH = 112;
constexpr double LABEL_MARGIN = 8;
constexpr double BAR_GAP = 55;
constexpr double FLASH_RATE = 20;
constexpr Point FLASH_OFFSET{-18, -17};

}  // namespace

MoneyAreaBar::MoneyAreaBar(std::string_view symbol, int amount)
    : label(GameTextField::createFitted(CurrencyFormatter::format(amount), Config::STYLE().navField(), LABEL_WIDTH)),
      _amount(amount) {
  // The label's right edge lies 8 inside the button's right edge, so longer amounts grow to the
  // left.
  DisplayUtil::addTogether(label.get(), addNew<AssetButton>(symbol).get(), -LABEL_MARGIN, 0, Aligns::RIGHT,
                           Aligns::RIGHT);
}

void MoneyAreaBar::setAmount(int amount) {
  // exchange() stores the new amount and returns the old one, so the text is formatted again only
  // if the amount differs. Both bars are refreshed on either signal, and often just one has
  // changed.
  if (std::exchange(_amount, amount) != amount) label->setText(CurrencyFormatter::format(amount));
}

MoneyArea::MoneyArea()
    : coinBar(addNew<MoneyAreaBar>("CoinArea", UNFILLED_AMOUNT)),
      cashBar(addNew<MoneyAreaBar>("CashArea", UNFILLED_AMOUNT)) {
  // On a wide screen the gap must grow here, since the area itself is not enlarged: with a coin
  // bar 145 wide and a factor of 1.25, the cash bar stands at 200 * 1.25 = 250.
  cashBar->setX((coinBar->width() + BAR_GAP) * InfoPartLayoutAndroid::innerOffsetFactor());
  coinBar->addEventListener(PointerEvent::PRESS, {this, &MoneyArea::onCoinPressed});
  cashBar->addEventListener(PointerEvent::PRESS, {this, &MoneyArea::onCashPressed});
  coinFlash = make<FlashMovie>("CoinFlash", FLASH_RATE, FLASH_OFFSET);
  // Reads the cash bar's position, so it must come after the setX() above.
  cashFlash = make<FlashMovie>("CashFlash", FLASH_RATE, cashBar->position() + FLASH_OFFSET);
  createDoubleIcon();
}

void MoneyArea::createDoubleIcon() {
  auto& data = GameDataManager::getInstance();
  const std::int64_t firstShown = json::toInt64(data.getFlag(SHOW_DOUBLE_ICON));
  // Zero means that no time has been stored yet: the week starts now, and the badge is made.
  if (firstShown == 0) {
    data.setFlag(SHOW_DOUBLE_ICON, Game::now());
  } else if (firstShown <= Game::now() - Game::WEEK_SECOND) {
    return;
  }
  doubleIcon = Asset::getLocaleBitmap("double");
  doubleIcon->setName("double");
  DisplayUtil::addTogether(doubleIcon.get(), cashBar.get(), 0, 0, Aligns::TOP, Aligns::BOTTOM);
}

void MoneyArea::setDoubleVisible(bool visible) {
  if (doubleIcon) doubleIcon->setVisible(visible);
}

void MoneyArea::fillModel(PlayerModel* model) {
  player = model;
  player->coinChanged.add({this, &MoneyArea::showAmounts});
  player->cashChanged.add({this, &MoneyArea::showAmounts});
  // The signals tell only of later changes, so the present amounts are fetched once here.
  showAmounts();
}

void MoneyArea::showAmounts() {
  coinBar->setAmount(player->coin());
  cashBar->setAmount(player->cash());
}

void MoneyArea::flashCoin() { coinFlash->playOnce(this); }

void MoneyArea::flashCash() { cashFlash->playOnce(this); }

void MoneyArea::onCoinPressed() {
  emit(InfoPartEvent::CLICK_COIN_BUTTON);
  GAUtil::logClick("rechargeCoin");
}

void MoneyArea::onCashPressed() {
  emit(InfoPartEvent::CLICK_CASH_BUTTON);
  GAUtil::logClick("rechargeSapphire");
}

}  // namespace velmora
