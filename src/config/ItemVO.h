// The definition of one item type in the catalogue, with the game's price rules.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "config/ItemCareType.h"

namespace velmora {

class ConfigNode;

enum class ItemVOStatus { DEACTIVE = 0, ACTIVE = 1, ACTIVE_LATER = 2 };

/// Texts that the entry leaves out are empty.
class ItemVO {
 public:
  static constexpr double SELL_RATE = 0.1;
  /// Coins per unit of cash.
  static constexpr int CASH_EXCHANGE_RATE = 1800;

  /// The entry's key is the gid.
  explicit ItemVO(const ConfigNode& entry);

  const std::string& gid() const { return _gid; }
  const std::string& name() const { return _name; }
  const std::string& cate() const { return _cate; }
  const std::string& subCate() const { return _subCate; }
  /// The application version that brought the item.
  const std::string& v() const { return _v; }
  int star() const { return _star; }
  int level() const { return _level; }
  int deliverTime() const { return _deliverTime; }

  /// The coin price now: discounted, and lowered again for a VIP.
  int coin() const;
  /// The discounted coin price without the VIP factor.
  int originCoin() const;
  int cash() const;
  int sellCoin() const { return _sellCoin; }
  int homeValue() const { return _homeValue; }
  double coinDiscount() const { return _coinDiscount; }
  void setCoinDiscount(double factor) { _coinDiscount = factor; }
  double cashDiscount() const { return _cashDiscount; }
  void setCashDiscount(double factor) { _cashDiscount = factor; }

  /// The anchor inside the front picture and inside the back picture.
  double anchorX() const { return _anchorX; }
  double anchorY() const { return _anchorY; }
  double anchorXB() const { return _anchorXB; }
  double anchorYB() const { return _anchorYB; }
  int xSize() const { return _xSize; }
  int ySize() const { return _ySize; }
  int zSize() const { return _zSize; }

  /// Flat: other items may overlap it and residents walk over it.
  bool canPass() const { return _canPass; }
  /// Other items may stand on it.
  bool canPutOn() const { return _canPutOn; }
  /// It may stand on another item.
  bool canBePutOn() const { return _canBePutOn; }
  bool canPutOnWall() const { return _canPutOnWall; }
  /// It can be rotated.
  bool isOrt() const { return _isOrt; }
  /// A part, which is never placed.
  bool isVirtual() const { return _isVirtual; }
  std::optional<ItemCareType> careType() const { return _careType; }

  /// `gid_count` entries joined by "|".
  const std::string& parts() const { return _parts; }
  bool isCominationItem() const { return !_parts.empty(); }
  /// The gid of which this item is a colour variant.
  const std::string& colorWith() const { return _colorWith; }
  /// The gids of this item's colour variants, joined by "|".
  const std::string& colorItems() const { return _colorItems; }

  ItemVOStatus status() const { return _status; }
  void setStatus(ItemVOStatus status) { _status = status; }
  /// When the item arrived in the shop, in seconds.
  std::int64_t updateTime() const { return _updateTime; }
  void setUpdateTime(std::int64_t seconds) { _updateTime = seconds; }

 private:
  void readCategory(const std::string& text);
  void readPrices(const ConfigNode& entry);
  void readShape(const ConfigNode& entry);

  std::string _gid, _name, _cate, _subCate, _v, _parts, _colorWith, _colorItems;
  int _star = 1, _level = 0, _deliverTime = 0;
  std::int64_t _updateTime = 0;
  int listCoin = 0, listCash = 0, _sellCoin = 0, _homeValue = 0;
  double _coinDiscount = 1, _cashDiscount = 1;
  double _anchorX = 0, _anchorY = 0, _anchorXB = 0, _anchorYB = 0;
  int _xSize = 0, _ySize = 0, _zSize = 0;
  bool _canPass = false, _canPutOn = false, _canBePutOn = false, _canPutOnWall = false;
  bool _isOrt = false, _isVirtual = false;
  std::optional<ItemCareType> _careType;
  ItemVOStatus _status = ItemVOStatus::DEACTIVE;
};

}  // namespace velmora
