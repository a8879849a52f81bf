/*
 * Shows a row of cards through a masked window and moves the row, not the cards, to scroll. The
 * scroller owns the movement and reports back, which keeps the arrows right, while taps come in
 * through one handler that either unfolds colour variants or passes the card on as picked.
 * Whatever changes the row's width must be followed by updateBounds() before the row is moved,
 * since the scroller works with the range set there.
 */
#include "house/panel/StuffPanelItemList.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/button/AssetButton.h"
#include "ui/page/SwipeScroller.h"

namespace velmora {
namespace {

constexpr int LIST_MARGINS = 40;
constexpr int BUTTON_GAP = 20;
constexpr int CARDS_PER_PAGE = 5;
constexpr int STEP = StuffUnitLayout::UNIT_STEP;

}  // namespace

StuffPanelItemList::StuffPanelItemList()
    : previousButton(make<AssetButton>("ArrowLeft")),
      nextButton(make<AssetButton>("ArrowRight")),
      row(make<StuffUnitLayout>()) {
  const double listWidth = Config::DEVICE().width() - LIST_MARGINS;
  DisplayUtil::add(previousButton.get(), this, 0, ItemUnit::HEIGHT / 2.0, Aligns::LEFT);
  DisplayUtil::add(nextButton.get(), this, listWidth, ItemUnit::HEIGHT / 2.0, Aligns::RIGHT);
  previousButton->addEventListener(PointerEvent::PRESS, {this, [this] { turnPage(-1); }});
  nextButton->addEventListener(PointerEvent::PRESS, {this, [this] { turnPage(1); }});

  // With a list 920 wide and an arrow of 40, the inset is 60 and the window runs from 60 to 860.
  const double inset = previousButton->width() + BUTTON_GAP;
  window = {inset, 0, listWidth - 2 * inset, ItemUnit::HEIGHT};
  DisplayUtil::add(row.get(), this, window.x);
  // The window is given in the list's coordinates, so it stays still while the row slides behind
  // it.
  row->setMask(Mask{window});
  scroller = make<SwipeScroller>(row.get());
  scroller->moved.add({this, &StuffPanelItemList::updateArrows});
  scroller->tapped = {this, &StuffPanelItemList::onTap};
}

void StuffPanelItemList::setStatus(Status status) {
  if (status != Status::NORMAL) return;
  row->revertColorItems();
  updateBounds();
  // Aims at the present place, but only after the new range is set, as the folded row may be too
  // short for it.
  scroller->slideTo(row->x(), StuffUnitLayout::SLIDE_SECONDS);
}

void StuffPanelItemList::fillItems(std::vector<Ref<ItemData>> items, int level) {
  shownItems = std::move(items);
  refill(level);
  scroller->jumpTo(window.x);
}

void StuffPanelItemList::updateLockStatus(int level) {
  // The same level would draw the same locks, and redrawing would needlessly fold open variants.
  if (level == filledLevel || shownItems.empty()) return;
  refill(level);
  scroller->jumpTo(row->x());
}

void StuffPanelItemList::refill(int level) {
  filledLevel = level;
  row->fill(shownItems, level);
  updateBounds();
}

ItemUnit* StuffPanelItemList::moveToBuildItem() {
  const auto found = std::ranges::find_if(
      cards(), [](const Ref<ItemUnit>& card) { return !card->locked() && card->itemData().vo()->isCominationItem(); });
  if (found == cards().end()) return nullptr;
  scrollTo(**found);
  return found->get();
}

void StuffPanelItemList::scrollTo(const ItemUnit& card) { scroller->jumpTo(window.x - card.x()); }

void StuffPanelItemList::updateBounds() {
  // A row of 1000 in a window of 800 at 60 may move from -140 to 60. A row that fits gets 60 for
  // both ends and stays.
  scroller->setRange(window.x - std::max(row->rowWidth() - window.width, 0.0), window.x);
}

void StuffPanelItemList::updateArrows() {
  previousButton->setEnable(!scroller->isAtStart());
  nextButton->setEnable(!scroller->isAtEnd());
}

void StuffPanelItemList::turnPage(int direction) {
  // A card partly scrolled out does not count as passed, so a page begins at a card's edge: 2.4
  // cards along, the next page starts 7 cards in and the previous one at the first.
  const int cardsPassed = static_cast<int>(window.x - row->x()) / STEP;
  scroller->jumpTo(window.x - (cardsPassed + direction * CARDS_PER_PAGE) * STEP);
}

void StuffPanelItemList::onTap(DisplayObject* target) {
  auto* card = dynamic_cast<ItemUnit*>(target);
  if (card == nullptr || card->locked()) return;
  const ItemVO& vo = *card->itemData().vo();
  // The first tap on a shop card with variants only unfolds them; a second tap on that card picks
  // it.
  if (!vo.colorItems().empty() && card->isShopCard() && card != row->target()) return expandList(*card);
  // A card without colours closes an open family, while a variant or the family's own card leaves
  // it open.
  if (vo.colorItems().empty() && vo.colorWith().empty()) setStatus(Status::NORMAL);
  emit(ItemUnitEvent::SELECTED, card);
}

void StuffPanelItemList::expandList(ItemUnit& card) {
  const int variants = row->insertColorItems(&card);
  // How far the card and its variants reach past the window: with the row at 60, the card at 300,
  // and 600 for card and variants, they end at 960, 100 beyond a window ending at 860.
  const double overflow = row->x() + card.x() + (variants + 1) * STEP - window.right();
  row->arrange(overflow <= 0);
  updateBounds();
  if (overflow > 0) scroller->slideTo(row->x() - overflow, StuffUnitLayout::SLIDE_SECONDS);
  // Folding other variants back may have pulled the card out of the window.
  if (row->x() + card.x() < window.x) scroller->slideTo(window.x - card.x(), StuffUnitLayout::SLIDE_SECONDS);
}

}  // namespace velmora
