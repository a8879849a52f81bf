// The item catalogue and the shop's categories.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ItemVO.h"

namespace velmora {

/// The definitions stay where they are for the whole run, so anybody may keep a pointer to one.
class ItemConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& items);

  /// Null for a gid that the catalogue lacks.
  ItemVO* getItemVO(std::string_view gid);
  /// In the order of the file.
  const std::vector<ItemVO*>& itemList() const { return _itemList; }
  /// The gids of the parts.
  const std::vector<std::string>& virtualItemList() const { return _virtualItemList; }

 private:
  std::map<std::string, ItemVO, std::less<>> itemsByGid;
  std::vector<ItemVO*> _itemList;
  std::vector<std::string> _virtualItemList;
};

class ItemCatesConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& itemCates);

  const std::vector<std::string>& cates() const { return _cates; }
  /// Empty for an unknown category.
  std::span<const std::string> getSubCates(std::string_view cate) const;

 private:
  std::vector<std::string> _cates;
  std::map<std::string, std::vector<std::string>, std::less<>> subCates;
};

}  // namespace velmora
