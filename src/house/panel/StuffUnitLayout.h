// The row of cards, into which the colour variants of one card can be inserted.
#pragma once

#include "base/utils/ObjectPool.h"
#include "house/panel/ItemUnit.h"

namespace velmora {

class StuffUnitLayout final : public Sprite {
 public:
  static constexpr int UNIT_GAP = 7;
  /// From one card to the next.
  static constexpr int UNIT_STEP = ItemUnit::WIDTH + UNIT_GAP;
  static constexpr double SLIDE_SECONDS = 0.5;

  /// Shop entries above the level are locked. What the shop does not offer, or the catalogue lacks, gets no card.
  void fill(const std::vector<Ref<ItemData>>& items, int level);
  const std::vector<Ref<ItemUnit>>& cards() const { return _cards; }
  /// With every card in its final place.
  double rowWidth() const;

  /// The card whose variants are shown, or null.
  ItemUnit* target() const { return _target.get(); }
  /// Answers how many there are.
  int insertColorItems(ItemUnit* card);
  void revertColorItems();
  /// Puts the cards in their places; those behind the variants may slide there.
  void arrange(bool animated);

 private:
  std::vector<Ref<ItemUnit>> _cards;
  std::vector<Ref<ItemUnit>> variants;
  Ref<ItemUnit> _target;
  ObjectPool<ItemUnit> pool{make<ItemUnit>};
};

}  // namespace velmora
