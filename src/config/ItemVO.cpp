/*
 * Turns one catalogue entry into an item definition and works out its prices. The constructor
 * reads the simple fields itself and leaves category, prices and shape to three readers. List
 * prices are stored apart from the discount factors, so coin() and cash() follow a later change of
 * discount, while the sell price and the home value are settled once at construction.
 */
#include "config/ItemVO.h"

#include <cmath>

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "config/ConfigNode.h"
#include "platform/core/Text.h"
#include "shell/Game.h"

namespace velmora {
namespace {

// Marks a missing sellCoin. An explicit 0 is therefore kept as a real price.
constexpr int WORK_IT_OUT = -1;
constexpr std::array KEYS = {
    "cate",     "coin",       "v",         "sellCoin",   "cash",         "star",        "level", "deliverTime",
    "anchorX",  "anchorY",    "anchorXB",  "anchorYB",   "xSize",        "ySize",       "zSize", "canPass",
    "canPutOn", "canBePutOn", "isOrt",     "careType",   "canPutOnWall", "isWall",      "parts", "isVirtual",
    "status",   "updateTime", "colorWith", "colorItems", "coinDiscount", "cashDiscount"};

// A coin price takes precedence, and cash counts only when there is none. An item for 5 cash gives
// 5 * 1800 * 0.1 = 900 coins; one for 255 coins gives 25.
int resaleValue(int coin, int cash) {
  const double coins = coin != 0 ? coin : static_cast<double>(cash) * ItemVO::CASH_EXCHANGE_RATE;
  return truncateToInt(coins * ItemVO::SELL_RATE);
}

}  // namespace

// The name lookup reads _gid, which is ready because it is declared before _name. A careType text
// that matches no kind leaves the item without one.
ItemVO::ItemVO(const ConfigNode& entry)
    : _gid(entry.key()),
      _name(Lang::getWord("itemsname", _gid)),
      _v(entry.optional("v").text()),
      _parts(entry.optional("parts").text()),
      _colorWith(entry.optional("colorWith").text()),
      _colorItems(entry.optional("colorItems").text()),
      _star(entry.optional("star").integer(1)),
      _level(entry.optional("level").integer()),
      _deliverTime(entry.optional("deliverTime").integer()),
      _updateTime(entry.optional("updateTime").integer()),
      _isVirtual(entry.optional("isVirtual").isOne()),
      _careType(itemCareTypeNamed(entry.optional("careType").text())),
      _status(static_cast<ItemVOStatus>(entry.optional("status").integer())) {
  entry.traceUnknownKeys("[ItemVO/ItemVO]", KEYS);
  readCategory(entry.optional("cate").text());
  readPrices(entry);
  readShape(entry);
}

int ItemVO::coin() const {
  // Both factors apply before the single truncation. With 15 coins, a discount of 0.5 and a VIP
  // factor of 0.8 the price is 6; truncating after each step would give 5.
  return Game::isVIP() ? truncateToInt(listCoin * _coinDiscount * Config::VIP().coinDiscount()) : originCoin();
}

int ItemVO::originCoin() const { return truncateToInt(listCoin * _coinDiscount); }

// Cash rounds up where coins round down: 5 at a factor of 0.5 costs 3.
int ItemVO::cash() const { return truncateToInt(std::ceil(listCash * _cashDiscount)); }

void ItemVO::readCategory(const std::string& text) {
  const auto colon = text.find(':');
  _cate = text.substr(0, colon);
  // "a:b:c" gives category "a" and subcategory "b", and the rest is dropped. Without a second
  // colon the length exceeds the text, and substr stops at its end.
  if (colon != std::string::npos) _subCate = text.substr(colon + 1, text.find(':', colon + 1) - colon - 1);
}

void ItemVO::readPrices(const ConfigNode& entry) {
  listCoin = entry.optional("coin").integer();
  listCash = entry.optional("cash").integer();
  _coinDiscount = entry.optional("coinDiscount").real(1);
  _cashDiscount = entry.optional("cashDiscount").real(1);
  // Must follow the four reads above, since originCoin() and cash() use them. The home value
  // starts from discounted prices and the sell price below from list prices: 1000 coins at 0.8
  // give 80 and 100.
  _homeValue = resaleValue(originCoin(), cash());
  _sellCoin = entry.optional("sellCoin").integer(WORK_IT_OUT);
  if (_sellCoin == WORK_IT_OUT) _sellCoin = resaleValue(listCoin, listCash);
}

void ItemVO::readShape(const ConfigNode& entry) {
  _anchorX = entry.optional("anchorX").real();
  _anchorY = entry.optional("anchorY").real();
  _anchorXB = entry.optional("anchorXB").real();
  _anchorYB = entry.optional("anchorYB").real();
  _canPass = entry.optional("canPass").isOne();
  _canPutOn = entry.optional("canPutOn").isOne();
  _canBePutOn = entry.optional("canBePutOn").isOne();
  _canPutOnWall = entry.optional("canPutOnWall").isOne();
  _isOrt = entry.optional("isOrt").isOne();
  _xSize = entry.optional("xSize").integer();
  _ySize = entry.optional("ySize").integer();
  // Needs _canPass to be read already: a flat item has no height, whatever its entry says.
  _zSize = _canPass ? 0 : entry.optional("zSize").integer();
}

}  // namespace velmora
