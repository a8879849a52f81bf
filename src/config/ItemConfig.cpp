/*
 * Builds the item definitions by gid and the subcategory names by category. The item list points
 * into the map, which works because a std::map never moves its elements when others are added.
 */
#include "config/ItemConfig.h"

#include "config/ConfigNode.h"

namespace velmora {

void ItemConfig::merge(const ConfigNode& items) {
  for (const auto& entry : items.members()) {
    // A gid that is already present keeps its first definition, and the list then gains a second
    // pointer to it.
    auto& item = itemsByGid.try_emplace(entry.key(), entry).first->second;
    _itemList.push_back(&item);
    if (item.isVirtual()) _virtualItemList.push_back(item.gid());
  }
}

ItemVO* ItemConfig::getItemVO(std::string_view gid) {
  const auto found = itemsByGid.find(gid);
  return found == itemsByGid.end() ? nullptr : &found->second;
}

void ItemCatesConfig::merge(const ConfigNode& itemCates) {
  for (const auto& group : itemCates.elements()) {
    for (const auto& cate : group.members()) {
      _cates.push_back(cate.key());
      // A category that occurs in two groups is listed twice, and its subcategories are joined
      // under one key.
      auto& names = subCates[cate.key()];
      for (const auto& subCate : cate.elements()) names.push_back(subCate.text());
    }
  }
}

std::span<const std::string> ItemCatesConfig::getSubCates(std::string_view cate) const {
  const auto found = subCates.find(cate);
  if (found == subCates.end()) return {};
  return found->second;
}

}  // namespace velmora
