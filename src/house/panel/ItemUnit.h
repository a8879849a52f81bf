// One card of the stuff panel: a shop entry with its price, or a stored item. Cards are reused for other items.
#pragma once

#include "houseview/item/ItemData.h"
#include "ui/button/ButtonBase.h"

namespace velmora {

class Bitmap;
class GameTextField;
class Icon;
class IconLabel;
class ItemIcon;

/// A window on one row of the strip of star ratings, whose stars it shows against its right edge.
class ItemUnitStar final : public Sprite {
 public:
  ItemUnitStar();

  void setValue(int stars);
  /// Where the first star shown begins.
  double shownLeft() const { return _shownLeft; }

 private:
  Ref<Bitmap> strip;
  int stars = 0;
  double _shownLeft = 0;
};

class ItemUnit final : public ButtonBase {
 public:
  static constexpr int WIDTH = 140;
  static constexpr int HEIGHT = 190;

  ItemUnit();

  /// Draws the card, and names it after the gid.
  void show(ItemData* data, bool locked);
  ItemData& itemData() const { return *_itemData; }
  bool locked() const { return _locked; }
  bool isShopCard() const { return _itemData->id == ItemData::NO_ID; }
  bool showNew() const;
  /// Drawn as one of a family of colours, while a thing's colours are unfolded; `show` draws it plainly again.
  void setColorFamily(bool isFamily);

 private:
  void showPrice(const ItemVO& vo);

  Ref<ItemData> _itemData;
  bool _locked = false;
  Ref<Bitmap> background;
  Ref<GameTextField> nameField;
  Ref<ItemIcon> picture;
  Ref<IconLabel> price;
  Ref<IconLabel> time;
  Ref<Icon> buildMark;
  Ref<ItemUnitStar> star;
  Ref<DisplayObject> colorMark;
  Ref<DisplayObject> discountMark;
  Ref<DisplayObject> newMark;
  Ref<Sprite> lockStrip;
  Ref<IconLabel> lockLabel;
};

/// A card was picked; bubbles.
class ItemUnitEvent final : public Event {
 public:
  static constexpr EventType<ItemUnitEvent> SELECTED{"selected"};

  ItemUnitEvent(EventType<ItemUnitEvent> type, ItemUnit* unit) : Event(type, Bubbles::YES), unit(share(unit)) {}

  const Ref<ItemUnit> unit;
};

}  // namespace velmora
