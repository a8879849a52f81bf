/*
 * Builds the shop's lists from the catalogue and writes onto the shared ItemVO objects what a
 * login changes. The lists and the stored release times come from initialize. Discounts take two
 * steps: fillDiscount only holds them, and prices follow once applyDiscount has run. Both
 * fillItemTime and applyDiscount raise the offer revision only when a value really differs, so
 * repeating the same data leaves lists already shown valid.
 */
#include "house/shop/ShopModel.h"

#include "config/Config.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"

namespace velmora {
namespace {

constexpr std::string_view ITEM_TIME_MAP = "itemTimeMap";

/// A ratio that would make things free, or pay the player for buying them, counts as none.
double usable(double ratio) { return ratio > 0 ? ratio : 1; }

// At level 3, an item for 500 coins gives (3, false, 500) and stands before one for 5 cash, (3,
// true, 5). An item with both prices counts as one for coins.
auto sortKey(const Ref<ItemData>& entry) {
  const ItemVO& vo = *entry->vo();
  return std::tuple(vo.level(), vo.coin() == 0 && vo.cash() != 0, vo.coin() != 0 ? vo.coin() : vo.cash());
}

}  // namespace

void ShopModel::initialize() {
  for (const ItemVO* vo : Config::ITEMS().itemList()) {
    if (!vo->colorWith().empty() && vo->colorWith() != vo->gid()) continue;  // Reached through its base item's card.
    allEntries.push_back(make<ItemData>(vo->gid()));
    entriesByKey[vo->subCate().empty() ? vo->cate() : vo->subCate()].push_back(allEntries.back());
  }
  // Entries with equal keys keep their catalogue order. The list allEntries stays unsorted, which
  // getItemsByLevel relies on.
  for (auto& [key, entries] : entriesByKey) std::ranges::stable_sort(entries, {}, sortKey);

  json::readInto(GameDataManager::getInstance().getFlag(ITEM_TIME_MAP), firstSeen);
  // Restores the times only; the status is set when fillItemTime lists the gid.
  for (const auto& [gid, time] : firstSeen) {
    if (ItemVO* vo = Config::ITEMS().getItemVO(gid)) vo->setUpdateTime(time);
  }
}

ShopModel::Entries ShopModel::getItemsByLevel(int level, std::size_t most) const {
  Entries found;
  for (const auto& entry : allEntries) {
    if (entry->vo()->level() == level && found.size() < most) found.emplace_back(entry);
  }
  return found;
}

void ShopModel::fillItemTime(const Json& gids) {
  const std::size_t known = firstSeen.size();
  bool changed = false;
  for (const Json& gid : json::elements(gids)) {
    ItemVO* vo = Config::ITEMS().getItemVO(json::toText(gid));
    if (vo == nullptr) continue;
    // An existing entry wins: a gid first seen at 1000 keeps 1000 when it is listed again at 5000.
    const auto seen = firstSeen.try_emplace(vo->gid(), truncateToInt(static_cast<double>(Game::now()))).first->second;
    // Must come before the setters, which would make the old and new values equal.
    changed = changed || vo->status() != ItemVOStatus::ACTIVE_LATER || vo->updateTime() != seen;
    vo->setStatus(ItemVOStatus::ACTIVE_LATER);
    vo->setUpdateTime(seen);
  }
  // Entries are never removed here, so a larger size is enough to show that there is something new
  // to store.
  if (firstSeen.size() > known) GameDataManager::getInstance().setFlag(ITEM_TIME_MAP, json::write(firstSeen));
  if (changed) ++_offerRevision;
}

int ShopModel::getItemTime(const std::string& gid) const {
  const auto found = firstSeen.find(gid);
  return found != firstSeen.end() ? found->second : 0;
}

void ShopModel::fillDiscount(const Json& discounts) {
  const auto offered = json::read<Discounts>(discounts);
  const auto read = [&](Discount discount) {
    for (double* ratio : {&discount.ratioCoin, &discount.ratioCash}) *ratio = usable(*ratio);
    return discount;
  };
  // Any value but null counts as a discount for everything and resets the other two, even if its
  // ratios are 1.
  const bool forAll = !offered.all.is_null();
  all = read(json::read<Discount>(offered.all));
  cate = forAll ? Discount() : read(offered.cate);
  good = forAll ? Discount() : read(offered.good);
}

void ShopModel::applyDiscount() {
  bool changed = false;
  for (ItemVO* vo : Config::ITEMS().itemList()) {
    // The factors multiply: 0.8 for the category and 0.5 for the item give 0.4. The product
    // replaces the item's old factor, so applying it twice does not lower the price twice.
    const auto factor = [&](double Discount::*ratio) {
      return all.*ratio * (isDiscountCate(vo->cate(), vo->subCate()) ? cate.*ratio : 1) *
             (isDiscountGood(vo->gid()) ? good.*ratio : 1);
    };
    const double coin = factor(&Discount::ratioCoin), cash = factor(&Discount::ratioCash);
    changed = changed || vo->coinDiscount() != coin || vo->cashDiscount() != cash;
    vo->setCoinDiscount(coin);
    vo->setCashDiscount(cash);
  }
  if (changed) ++_offerRevision;
}

// A bare category covers all its sub-categories, while "a:b" covers only b within a.
bool ShopModel::isDiscountCate(const std::string& category, const std::string& subCate) const {
  return cate.names(category) || cate.names(category + ":" + subCate);
}

}  // namespace velmora
