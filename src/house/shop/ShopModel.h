// The catalogue as the shop shows it, with what the login brings: the items released later, and the discounts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "houseview/item/ItemData.h"

namespace velmora {

class ShopModel final : public Object {
 public:
  using Entries = std::vector<Ref<ItemData>>;

  /// The category of parts and brick, which has no tab and cannot be bought.
  static constexpr std::string_view SYSTEM_CATE = "system";

  void initialize();

  /// The entries of a sub-category, or of a category that has none: by level, coin before cash, cheapest first.
  const Entries& getItems(const std::string& key) { return entriesByKey[key]; }
  /// The first of that level in the catalogue, offered or not.
  Entries getItemsByLevel(int level, std::size_t most = 4) const;

  /// Offers the listed gids from now on, and remembers when each was first seen on this device.
  void fillItemTime(const Json& gids);
  /// Sets the price factors of every catalogue item.
  void fillDiscount(const Json& discounts);

 private:
  std::map<std::string, Entries> entriesByKey;
  Entries allEntries;
  std::map<std::string, int> firstSeen;
};

}  // namespace velmora
