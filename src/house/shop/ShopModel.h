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
  /// 0 for one that has never been offered later.
  int getItemTime(const std::string& gid) const;

  /// Takes the discounts of a login reply; an empty object ends them all.
  void fillDiscount(const Json& discounts);
  /// Sets the price factors of every catalogue item from the discounts held, which replace those of the catalogue.
  void applyDiscount();
  bool isDiscountCate(const std::string& category, const std::string& subCate = {}) const;
  bool isDiscountGood(const std::string& gid) const { return good.names(gid); }
  const std::vector<std::string>& goodArray() const { return good.items; }
  double allCoinDiscount() const { return all.ratioCoin; }
  double allCashDiscount() const { return all.ratioCash; }
  double cateCoinDiscount() const { return cate.ratioCoin; }
  double cateCashDiscount() const { return cate.ratioCash; }
  double goodCoinDiscount() const { return good.ratioCoin; }
  double goodCashDiscount() const { return good.ratioCash; }

  /// Counts the logins that changed what is offered or its prices, so that a list shown earlier knows it is old.
  int offerRevision() const { return _offerRevision; }

 private:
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
  /// One for everything, which sets the others aside, or one for categories and one for single goods.
  struct Discounts {
    /// Read apart: an optional Discount cannot be formed before this class is complete.
    Json all;
    Discount cate, good;

    void fields(auto&& field) {
      field("all", all);
      field("cate", cate);
      field("good", good);
    }
  };

  std::map<std::string, Entries> entriesByKey;
  Entries allEntries;
  std::map<std::string, int> firstSeen;
  Discount all;
  Discount cate;
  Discount good;
  int _offerRevision = 0;
};

}  // namespace velmora
