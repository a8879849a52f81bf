/*
 * Keeps a row of cards in order and turns that order into positions. Filling builds the row from
 * pooled cards; opening a card puts its colour variants, which are made anew, right behind it.
 * Filling and closing arrange the row themselves, but insertColorItems leaves that to its caller,
 * who can then let the cards slide.
 */
#include "house/panel/StuffUnitLayout.h"

#include "base/utils/DisplayUtil.h"
#include "platform/core/Text.h"
#include "platform/tween/Tween.h"

namespace velmora {
namespace {

constexpr Rgb FAMILY_BAND = 0x6C7FD8;
constexpr double FAMILY_BAND_TOP = 60;
constexpr double FAMILY_BAND_HEIGHT = 14;
constexpr double FAMILY_BAND_OVERLAP = 6;

}  // namespace

void StuffUnitLayout::fill(const std::vector<Ref<ItemData>>& items, int level) {
  // The variants do not come from the pool, so they must leave the row before its children are
  // handed back to it.
  revertColorItems();
  DisplayUtil::removeChildrenToPool(this, pool);
  _cards.clear();
  for (const auto& item : items) {
    if (item->vo() == nullptr || item->vo()->status() == ItemVOStatus::DEACTIVE) continue;
    const auto& card = _cards.emplace_back(pool.pop());
    card->show(item.get(), item->id == ItemData::NO_ID && item->vo()->level() > level);
    addChild(card.get());
  }
  arrange(false);
}

// No gap follows the last card. An empty row would come to -7, hence the floor of 0.
double StuffUnitLayout::rowWidth() const { return std::max(std::ssize(_cards) * UNIT_STEP - UNIT_GAP, 0L); }

int StuffUnitLayout::insertColorItems(ItemUnit* card) {
  revertColorItems();
  _target = share(card);
  card->setColorFamily(true);
  for (const std::string& gid : split(card->itemData().vo()->colorItems(), "|")) {
    const auto item = make<ItemData>(gid);
    if (item->vo() == nullptr) continue;
    variants.emplace_back(make<ItemUnit>())->show(item.get(), false);
    variants.back()->setColorFamily(true);
    // Underneath, so that the cards which make room uncover them.
    addChildAt(variants.back().get(), 0);
  }
  // The card must be one that fill put in the row, as the variants go in at the place after it.
  _cards.insert(std::ranges::find(_cards, card, &Ref<ItemUnit>::get) + 1, variants.begin(), variants.end());
  return static_cast<int>(variants.size());
}

void StuffUnitLayout::revertColorItems() {
  const Ref<ItemUnit> opened = std::exchange(_target, nullptr);
  if (!opened) return;
  opened->setColorFamily(false);
  for (const auto& variant : std::exchange(variants, {})) {
    std::erase(_cards, variant);
    removeChild(variant.get());
  }
  arrange(false);
}

void StuffUnitLayout::arrange(bool animated) {
  double x = 0;
  for (const auto& card : _cards) {
    // A slide still running would carry the card off again.
    Tween::killTweensOf(card.get());
    if (animated && card->x() != x && std::ranges::count(variants, card) == 0) {
      Tween::to(card.get(), SLIDE_SECONDS, {.x = x});
    } else {
      card->setX(x);
    }
    x += UNIT_STEP;
  }
  // The gaps between the cards take presses too.
  graphics().clear();
  graphics().drawRect({0, 0, rowWidth(), ItemUnit::HEIGHT}, Fill{.alpha = 0});
  // A family of colours stands on one band, which shows in its gaps as the links of a chain.
  if (_target && !variants.empty()) {
    // Inserting moves no card up to the target, and variants are placed without a slide, so both
    // ends are final here.
    const double left = _target->x() + ItemUnit::WIDTH;
    const double right = variants.back()->x();
    graphics().drawRoundRect(
        {left - FAMILY_BAND_OVERLAP, FAMILY_BAND_TOP, right - left + 2 * FAMILY_BAND_OVERLAP, FAMILY_BAND_HEIGHT},
        FAMILY_BAND_HEIGHT / 2, Fill{.color = FAMILY_BAND});
  }
}

}  // namespace velmora
