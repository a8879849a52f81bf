// The strip of cards of the stuff panel. It pages by its arrows, can be dragged and flung, and opens a card's colour
// variants on a first tap.
#pragma once

#include "house/panel/StuffUnitLayout.h"

namespace velmora {

class AssetButton;
class SwipeScroller;

class StuffPanelItemList final : public Sprite {
 public:
  /// Whether the colour variants of a card are shown.
  enum class Status { NORMAL, COLOR_ITEM };

  StuffPanelItemList();

  Status status() const { return row->target() != nullptr ? Status::COLOR_ITEM : Status::NORMAL; }
  /// NORMAL folds the variants back; only a tap opens them.
  void setStatus(Status status);

  /// Starts again at the first card.
  void fillItems(std::vector<Ref<ItemData>> items, int level);
  /// At a new level, folds the variants back and draws the same cards again, keeping its place in the row.
  void updateLockStatus(int level);
  /// Scrolls to the first unlocked card of an item with parts; null when there is none.
  ItemUnit* moveToBuildItem();
  const std::vector<Ref<ItemUnit>>& cards() const { return row->cards(); }
  /// Scrolls the card to the window's left edge, or as near as the row allows.
  void scrollTo(const ItemUnit& card);

 private:
  void refill(int level);
  void updateBounds();
  void updateArrows();
  void turnPage(int direction);
  void onTap(DisplayObject* target);
  void expandList(ItemUnit& card);

  Ref<AssetButton> previousButton;
  Ref<AssetButton> nextButton;
  Rect window;
  Ref<StuffUnitLayout> row;
  Ref<SwipeScroller> scroller;
  std::vector<Ref<ItemData>> shownItems;
  int filledLevel = 0;
};

}  // namespace velmora
