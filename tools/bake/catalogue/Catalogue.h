// Everything that can be bought, built or given, as content/catalogue lists it.
#pragma once

#include "frame/Files.h"
#include "model/ModelLibrary.h"

namespace velmora::bake {

/// The words at `index` and after it, English and Chinese, keyed by locale.
Json namesIn(const Statement& statement, std::size_t index);

struct Cells {
  int x = 0, y = 0, z = 0;
};

/// One entry of the game's catalogue.
struct Variant {
  std::string gid;
  /// Empty for a product that comes in one look only.
  std::string look;
  Json names;
  Model model;
};

/// A thing of one model and one price, in one or more looks.
struct Product {
  enum class Status { Hidden, Offered, Later };

  Origin origin{};
  std::string name{}, category{}, subCategory{};
  Cells size{};
  int level = 0, star = 1, coin = 0, cash = 0, deliverTime = 0;
  Status status = Status::Offered;
  std::string care{}, version{};
  /// Product names with their counts.
  std::vector<std::pair<std::string, int>> parts{};
  bool turns = false, carrier = false, small = false, flat = false, hangs = false;
  std::vector<Variant> variants{};

  bool isPart() const { return subCategory == "parts"; }
  bool isFloor() const { return subCategory == "floor"; }
  bool isWallpaper() const { return subCategory == "wall" || subCategory == "brick"; }
  /// Doors and stoves belong to a wall but rest on the floor.
  bool hangsFree() const { return hangs && subCategory != "door" && subCategory != "stove"; }
  int homeValue() const;
};

class Catalogue {
 public:
  Catalogue(const std::vector<Statement>& statements, const ModelLibrary& models);

  const std::vector<Product>& products() const { return _products; }

  struct Choice {
    const Product& product;
    const Variant& variant;
  };
  /// "name" or "name:look".
  Choice find(std::string_view reference, const Origin& asker) const;

  /// The `itemCates` section.
  Json categories() const;
  /// A variant's entry of the `items` section, without the anchors of its pictures.
  Json entry(const Product& product, const Variant& variant) const;

 private:
  void check(const Product& product) const;

  std::vector<Product> _products;
};

}  // namespace velmora::bake
