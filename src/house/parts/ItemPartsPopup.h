// Shows what a combination item still lacks. The parts can be asked of friends or bought, and then the item is built.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "house/parts/PartsModel.h"
#include "ui/popup/NormalPopup.h"

namespace velmora {

class GameTextField;
class Item;

/// The card of one part, named after its gid.
class ItemPart final : public Sprite {
 public:
  /// In cash, for each missing part.
  static constexpr int UNIT_PRICE = 2;

  ItemPart(NeededPart part, int owned);

  const std::string& gid() const { return part.gid; }
  int total() const { return part.count; }
  int current() const { return _current; }
  int cost() const { return (total() - _current) * UNIT_PRICE; }
  void setOwned(int owned);

 private:
  NeededPart part;
  int _current = 0;
  Ref<GameTextField> amount;
  Ref<LabelButton> requestButton;
  Ref<LabelButton> buyButton;
  Ref<DisplayObject> checkMark;
};

/// Bubbles.
class ItemPartsEvent final : public Event {
 public:
  using Type = EventType<ItemPartsEvent>;

  static constexpr Type REQUEST_PART{"requestPart"};
  static constexpr Type BUY_SINGLE_PART{"buySinglePart"};
  static constexpr Type BUY_ALL_PART{"buyAllPart"};
  static constexpr Type BUILD_NOW{"buildNow"};

  explicit ItemPartsEvent(Type type, ItemPart* card = nullptr) : Event(type, Bubbles::YES), card(share(card)) {}

  const Ref<ItemPart> card;
};

class ItemPartsPopup final : public NormalPopup {
 public:
  ItemPartsPopup(Item* item, PartsModel* parts);

  Item& item() const;
  const std::vector<Ref<ItemPart>>& itemPartList() const { return cards; }
  int totalCost() const;
  void updateButtonStatus();

 private:
  void createContent() override;
  void confirmBuyAll();

  Ref<Item> _item;
  std::vector<Ref<ItemPart>> cards;
  Ref<LabelButton> buyAllButton;
  Ref<LabelButton> buildButton;
  FrameworkViewActivator activator{this};
};

}  // namespace velmora
