#include "house/shop/ShopModel.h"

#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/config/Config.h"
#include "shell/manager/GameDataManager.h"

namespace velmora {
namespace {

constexpr std::string_view ITEM_TIME_MAP = "itemTimeMap";

struct Discount {
  double ratioCoin = 1;
  double ratioCash = 1;
  /// Gids, or categories with or without ":" and a sub-category.
  std::vector<std::string> items;

  void fields(auto&& field) {
    field("ratioCoin", ratioCoin);
    field("ratioCash", ratioCash);
    field("items", items);
  }

  bool names(const std::string& name) const { return std::ranges::find(items, name) != items.end(); }
};

/// A ratio that would make things free, or pay the player for buying them, counts as none.
double usable(double ratio) { return ratio > 0 ? ratio : 1; }

auto sortKey(const ItemData* entry) {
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
  for (auto& [key, entries] : entriesByKey) std::ranges::stable_sort(entries, {}, sortKey);

  json::readInto(GameDataManager::getInstance().getFlag(ITEM_TIME_MAP), firstSeen);
  for (const auto& [gid, time] : firstSeen) {
    if (ItemVO* vo = Config::ITEMS().getItemVO(gid)) vo->setUpdateTime(time);
  }
}

ShopModel::Entries ShopModel::getItemsByLevel(int level, std::size_t most) const {
  Entries found;
  for (ItemData* entry : allEntries) {
    if (entry->vo()->level() == level && found.size() < most) found.emplace_back(entry);
  }
  return found;
}

void ShopModel::fillItemTime(const Json& gids) {
  const std::size_t known = firstSeen.size();
  for (const Json& gid : json::elements(gids)) {
    ItemVO* vo = Config::ITEMS().getItemVO(json::toText(gid));
    if (vo == nullptr) continue;
    vo->setStatus(ItemVOStatus::ACTIVE_LATER);
    vo->setUpdateTime(firstSeen.try_emplace(vo->gid(), truncateToInt(static_cast<double>(Game::now()))).first->second);
  }
  if (firstSeen.size() > known) GameDataManager::getInstance().setFlag(ITEM_TIME_MAP, json::write(firstSeen));
}

void ShopModel::fillDiscount(const Json& discounts) {
  const auto all = json::read<Discount>(json::at(discounts, "all"));
  const bool forAll = json::has(discounts, "all");
  const auto cate = forAll ? Discount() : json::read<Discount>(json::at(discounts, "cate"));
  const auto good = forAll ? Discount() : json::read<Discount>(json::at(discounts, "good"));
  for (ItemVO* vo : Config::ITEMS().itemList()) {
    const bool isDiscountCate = cate.names(vo->cate()) || cate.names(vo->cate() + ":" + vo->subCate());
    const bool isDiscountGood = good.names(vo->gid());
    const auto factor = [&](double Discount::*ratio) {
      return usable(all.*ratio) * (isDiscountCate ? usable(cate.*ratio) : 1) *
             (isDiscountGood ? usable(good.*ratio) : 1);
    };
    vo->setCoinDiscount(factor(&Discount::ratioCoin));
    vo->setCashDiscount(factor(&Discount::ratioCash));
  }
}

}  // namespace velmora
