/*
 * Turns the parsed catalogue statements into products with their looks, and the products into the
 * JSON the game reads. A category statement fills a template product that is copied for its items,
 * so an item starts with the shelf's traits and care and adds its own. The constructor reads the
 * looks first, then the shelves, and checks the products last, because names and parts are
 * resolved through find over the complete list. A fault is refused at the origin of the statement
 * it belongs to.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>
#include <span>

#include "frame/Output.h"

namespace velmora::bake {
namespace {

// The refusal messages in check repeat the first two limits in words, so a new number here needs a
// new message there.
constexpr int MOST_STARS = 5, MOST_PART_KINDS = 3, TALLEST_HANGING = 12;
/// The game would pay 180 coins for each unit of cash, which turns cash into more coins than the shop gives for it.
constexpr int SELL_COINS_PER_CASH = 30;
// The model lies flat, 4 by 16 cells; entry reports the same piece upright, as 4 wide, 1 deep and
// 16 high.
constexpr Vec WALLPAPER_SIZE{4, 16, 0};

using Looks = std::map<std::string, Json>;

// Traits can be switched on but not off, so an item keeps all that its shelf has set. For the
// status the last word wins, and an item's own care replaces the shelf's.
void readTraits(Product& product, const Statement& statement, std::size_t firstWord) {
  const std::map<std::string_view, bool*> traits{{"turns", &product.turns},
                                                 {"carrier", &product.carrier},
                                                 {"small", &product.small},
                                                 {"flat", &product.flat},
                                                 {"hangs", &product.hangs}};
  const std::span words(statement.words);
  // The clamp gives an empty range for a statement shorter than firstWord; a larger offset would
  // be undefined behaviour in subspan.
  for (const std::string& word : words.subspan(std::min(firstWord, words.size()))) {
    if (word == "hidden" || word == "later") {
      product.status = word == "hidden" ? Product::Status::Hidden : Product::Status::Later;
    } else if (traits.contains(word)) {
      *traits.at(word) = true;
    } else {
      statement.refuse(fmt::format("unknown trait \"{}\"", word));
    }
  }
  product.care = statement.option("care").value_or(product.care);
}

// The last character is the unit and the rest the number: "5m" gives 5 * 60 = 300 and "2h" gives
// 7200. Without the option the result is 0, which check reads as not delivered.
int secondsOf(const Statement& statement) {
  const std::map<char, int> units{{'m', 60}, {'h', 3600}};
  const auto text = statement.option("deliver");
  if (!text) return 0;
  if (text->empty() || !units.contains(text->back())) statement.refuse("a delivery time is written like 5m or 2h");
  return statement.integers(text->substr(0, text->size() - 1), 1).front() * units.at(text->back());
}

// English needs a space between look and name, Chinese does not: "Red" and "Chair" become "Red
// Chair".
Json namesWithLook(const Json& names, const Json& look) {
  const auto [english, chinese] = LOCALES;
  const auto text = [](const Json& words, std::string_view locale) { return words.at(locale).get<std::string>(); };
  return {{english, text(look, english) + " " + text(names, english)},
          {chinese, text(look, chinese) + text(names, chinese)}};
}

/// The first look has the entry's gid and each further one the next number.
std::vector<Variant> readVariants(const Statement& item, const Looks& looks, const ModelLibrary& models) {
  const std::string &gid = item.word(1, "the gid"), &model = item.word(2, "the model");
  const Json names = namesIn(item, 3);
  if (!item.option("looks")) return {{gid, "", names, models.build({model}, item.origin)}};

  std::vector<Variant> variants;
  // With looks the gid has to be a number, since it is counted up: gid 7001 with three looks takes
  // 7001, 7002 and 7003, and no other item should use these.
  int number = item.integers(gid, 1).front();
  for (const std::string& look : item.list("looks")) {
    if (!looks.contains(look)) item.refuse(fmt::format("unknown look \"{}\"", look));
    variants.push_back({std::to_string(number++), look, namesWithLook(names, looks.at(look)),
                        models.build({model, look}, item.origin)});
  }
  return variants;
}

// The product comes in by value: it is this item's own copy of the shelf's template, so nothing
// set here reaches the next item.
Product readProduct(Product product, const Statement& item, const Looks& looks, const ModelLibrary& models) {
  item.expectCommand("item");
  item.allowOptions({"level", "star", "coin", "cash", "deliver", "care", "looks", "parts", "since"});
  product.origin = item.origin;
  product.variants = readVariants(item, looks, models);
  // The model's name doubles as the product's name, by which homes and parts refer to it.
  product.name = item.words[2];
  // Words 1 to 4 are the gid, the model and the two names, so the traits start at 5.
  readTraits(product, item, 5);
  // A wall decides which way its things face.
  product.turns = product.turns && !product.hangs;
  product.level = item.integer("level", 0);
  product.star = item.integer("star", 1);
  product.coin = item.integer("coin", 0);
  product.cash = item.integer("cash", 0);
  product.deliverTime = secondsOf(item);
  product.version = item.option("since").value_or("");
  for (const std::string& part : item.list("parts")) {
    // A part is written as name*count: "plank*3" is stored as the pair "plank" and 3. The name is
    // not resolved until check, as its item may come later.
    const auto fields = split(part, '*');
    product.parts.emplace_back(fields.front(), item.integers(fields.back(), 1).front());
  }
  const Vec size = product.variants.front().model.size;
  // The casts drop any fraction, so a model 2.5 cells wide counts as 2.
  product.size = {static_cast<int>(size.x), static_cast<int>(size.y), static_cast<int>(size.z)};
  return product;
}

// Measures the model of the first look, the same one that product.size was taken from.
void checkShape(const Product& product) {
  const Model& model = product.variants.front().model;
  const Origin& origin = product.origin;
  if (product.size.x < 1 || product.size.y < 1) origin.refuse("the footprint must be at least one cell each way");
  if (product.isWallpaper() && model.size != WALLPAPER_SIZE) origin.refuse("a wallpaper's model has the size 4,16,0");
  if (product.hangsFree() && product.size.z > TALLEST_HANGING) origin.refuse("too tall to hang on a wall");
  // Things on a carrier are placed at its whole height, so the model's highest point may differ
  // from that by .15 at most: for height 3, from 2.85 to 3.15.
  if (product.carrier && std::abs(model.bounds().high.z - model.size.z) > .15f)
    origin.refuse("a carrier's top must be exactly at its height");
}

}  // namespace

Json namesIn(const Statement& statement, std::size_t index) {
  return {{LOCALES[0], statement.word(index, "the English name")},
          {LOCALES[1], statement.word(index + 1, "the Chinese name")}};
}

// The division drops the remainder: 55 coins add 5 to a home's value, while 2 cash add 360.
int Product::homeValue() const { return coin != 0 ? coin / 10 : cash * 180; }

Catalogue::Catalogue(const std::vector<Statement>& statements, const ModelLibrary& models) {
  Looks looks;
  // Looks are gathered in a pass of their own, so a shelf may use a look that is written after it.
  for (const Statement& statement : statements)
    if (statement.command() == "look") looks[statement.word(1, "the palette")] = namesIn(statement, 2);

  for (const Statement& shelf : statements) {
    if (shelf.command() == "look") continue;
    shelf.expectCommand("category");
    shelf.allowOptions({"care"});
    Product common{.category = shelf.word(1, "the category"), .subCategory = shelf.word(2, "the sub-category")};
    // The shop keeps its lists by sub-category alone.
    if (std::ranges::count(_products, common.subCategory, &Product::subCategory) > 0)
      shelf.refuse("the sub-category is listed twice");
    readTraits(common, shelf, 3);
    for (const Statement& item : shelf.body) _products.push_back(readProduct(common, item, looks, models));
  }
  // The checks wait until the list is complete: find must see parts listed further down, and check
  // compares addresses, which a growing vector would change.
  for (const Product& product : _products) check(product);
}

void Catalogue::check(const Product& product) const {
  const Origin& origin = product.origin;
  // The search stops at the first product of that name, so for a second one it returns a different
  // address.
  if (&find(product.name, origin).product != &product) origin.refuse("another item has the same model");
  // Exactly one price must be set. With 0 and 0, or with 50 and 3, both comparisons give the same
  // result and the product is refused.
  if (product.coin < 0 || product.cash < 0 || (product.coin == 0) == (product.cash == 0))
    origin.refuse("needs a price in either coin or cash");
  if (product.star < 1 || product.star > MOST_STARS) origin.refuse("stars go from 1 to 5");
  if (!std::set<std::string>{"", "clean", "water", "fix"}.contains(product.care))
    origin.refuse("care is clean, water or fix");
  if (!product.parts.empty() && product.deliverTime != 0) origin.refuse("what is built from parts is not delivered");
  if (std::ssize(product.parts) > MOST_PART_KINDS) origin.refuse("at most three kinds of part fit the game's panel");
  for (const auto& [part, count] : product.parts)
    if (!find(part, origin).product.isPart() || count < 1) origin.refuse(fmt::format("\"{}\" is not a part", part));
  checkShape(product);
}

// A bare name means the first look. The choice holds references into the catalogue, so it must not
// outlive it; the asker serves to place the refusal at the statement that made the reference.
Catalogue::Choice Catalogue::find(std::string_view reference, const Origin& asker) const {
  const auto fields = split(reference, ':');
  const auto product = std::ranges::find(_products, fields.front(), &Product::name);
  if (product == _products.end()) asker.refuse(fmt::format("unknown item \"{}\"", fields.front()));
  if (fields.size() == 1) return {*product, product->variants.front()};
  const auto variant = std::ranges::find(product->variants, fields[1], &Variant::look);
  if (variant == product->variants.end()) asker.refuse(fmt::format("unknown variant \"{}\"", reference));
  return {*product, *variant};
}

Json Catalogue::categories() const {
  Json list = Json::object();
  for (const Product& product : _products) {
    Json& known = list[product.category];
    // Comparing with the last entry is enough to avoid duplicates, because a sub-category comes
    // from a single shelf and its products stand together. A new key is still null, hence the test
    // for empty before back().
    if (known.empty() || known.back() != product.subCategory) known.push_back(product.subCategory);
  }
  return Json::array({std::move(list)});
}

// The variant must be the element inside product.variants, not a copy, as the first look is
// recognised by its address. The selling price adds a tenth of the coins to 30 for each unit of
// cash: 250 coins give 25, and 2 cash give 60.
Json Catalogue::entry(const Product& product, const Variant& variant) const {
  const bool covers = product.isFloor() || product.isWallpaper();
  const Cells size = !covers ? product.size : product.isFloor() ? Cells{1, 1, 0} : Cells{4, 1, 16};
  // The game knows a wall by its sub-category, the hidden brick included.
  Json entry{{"cate", product.category + ":" + (product.isWallpaper() ? "wall" : product.subCategory)},
             {"status", static_cast<int>(product.status)},
             {"level", product.level},
             {"star", product.star},
             {"coin", product.coin},
             {"cash", product.cash},
             {"sellCoin", product.coin / 10 + product.cash * SELL_COINS_PER_CASH},
             {"deliverTime", product.deliverTime},
             {"xSize", size.x},
             {"ySize", size.y},
             {"zSize", size.z}};
  const std::pair<const char*, bool> flags[] = {{"isOrt", product.turns},        {"canPutOn", product.carrier},
                                                {"canBePutOn", product.small},   {"canPass", product.flat},
                                                {"canPutOnWall", product.hangs}, {"isWall", product.isWallpaper()},
                                                {"isVirtual", product.isPart()}};
  // A flag that is off is left out of the entry rather than written as 0.
  for (const auto& [key, isSet] : flags)
    if (isSet) entry[key] = 1;
  if (!product.care.empty()) entry["careType"] = product.care;
  if (!product.version.empty()) entry["v"] = product.version;

  // Several values share one string, separated by bars: two kinds of part become "gid_2|gid_5",
  // the number being the count.
  const auto append = [&entry](const char* key, const std::string& text) {
    entry[key] = entry.contains(key) ? entry[key].get<std::string>() + "|" + text : text;
  };
  for (const auto& [part, count] : product.parts)
    append("parts", fmt::format("{}_{}", find(part, product.origin).variant.gid, count));
  // The looks point at each other: the first lists the gids of the others, and each other look
  // names the first.
  if (const Variant& base = product.variants.front(); &variant != &base) {
    entry["colorWith"] = base.gid;
  } else {
    for (const Variant& other : std::span(product.variants).subspan(1)) append("colorItems", other.gid);
  }
  return entry;
}

}  // namespace velmora::bake
