/*
 * Turns JSON text into values and reads them leniently. `parse` hands a `Builder` to the library's
 * parser: an opening bracket pushes a level, a closing one pops it and adds the finished container
 * to the level below, and a callback that returns false ends the parse without a result. The
 * number readers share `numberIn`, and the lookups share `members` and `elements`, which answer a
 * value of the wrong kind with nothing rather than an exception.
 */
#include "platform/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Text.h"

namespace velmora::json {
namespace {

constexpr std::size_t MAX_DEPTH = 100;

// The lookups return these by reference when they find nothing, so they must outlive the call.
const Json NOTHING;
const Json::array_t NO_ELEMENTS;
const Json::object_t NO_MEMBERS;

/// Builds a value in linear time. The library's own builder searches an object for each key that it adds, and copies
/// every member whenever the object grows, which makes the items of a large house slow to read.
class Builder final : public Json::json_sax_t {
 public:
  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(std::int64_t value) override { return add(value); }
  bool number_unsigned(std::uint64_t value) override { return add(value); }
  bool number_float(double value, const std::string&) override { return add(value); }
  bool string(std::string& value) override { return add(std::move(value)); }
  bool binary(Json::binary_t&) override { return false; }
  bool start_array(std::size_t) override { return open(); }
  bool start_object(std::size_t) override { return open(); }
  bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

  bool key(std::string& name) override {
    levels.back().keys.push_back(std::move(name));
    return true;
  }

  bool end_array() override { return add(close().values); }

  /// Of members with the same name, the last one counts.
  bool end_object() override {
    Level level = close();
    Json::object_t object;
    // `known` points into `object`, so there must be room for every key: growth would move the
    // members and leave the pointers dangling.
    object.reserve(level.keys.size());
    std::map<std::string_view, Json*> known;
    for (std::size_t index = 0; index < level.keys.size(); ++index) {
      Json*& member = known[level.keys[index]];
      // A repeated name keeps its first place but takes the last value: {"a":1,"b":2,"a":3}
      // becomes {"a":3,"b":2}. The key is copied, not moved, because `known` still views it.
      if (member == nullptr) member = &object.emplace_back(level.keys[index], nullptr).second;
      *member = std::move(level.values[index]);
    }
    return add(std::move(object));
  }

  Json takeResult() { return std::move(levels.front().values.front()); }

 private:
  // In an object, `keys[i]` belongs to `values[i]`. An array leaves `keys` empty.
  struct Level {
    std::vector<std::string> keys;
    Json::array_t values;
  };

  /// Copying and writing a value recurse, so its depth is limited.
  bool open() {
    levels.emplace_back();
    // The bottom level counts too, so 99 nested containers pass and the 100th ends the parse.
    return levels.size() <= MAX_DEPTH;
  }

  Level close() {
    Level level = std::move(levels.back());
    levels.pop_back();
    return level;
  }

  bool add(Json value) {
    levels.back().values.push_back(std::move(value));
    return true;
  }

  // Starts with one level that no bracket opened; the whole document ends up as its first value.
  std::vector<Level> levels{1};
};

std::optional<double> numberIn(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_string()) return std::nullopt;
  const std::string_view text = trim(value.get_ref<const std::string&>());
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The whole text must be one finite number: "12px" stops early, "inf" parses but is not finite,
  // and an empty text is an error.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<Json> parse(std::string_view text) {
  Builder builder;
  if (!Json::sax_parse(text, &builder)) return std::nullopt;
  return builder.takeResult();
}

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& at(const Json& value, std::string_view key) {
  for (const auto& [name, member] : members(value)) {
    if (name == key) return member;
  }
  return NOTHING;
}

// `elements` is empty for anything but an array, so the unchecked `value[index]` is reached only
// within range.
const Json& at(const Json& value, std::size_t index) { return index < elements(value).size() ? value[index] : NOTHING; }

bool has(const Json& value, std::string_view key) { return !at(value, key).is_null(); }

const Json::array_t& elements(const Json& value) {
  return value.is_array() ? value.get_ref<const Json::array_t&>() : NO_ELEMENTS;
}

const Json::object_t& members(const Json& value) {
  return value.is_object() ? value.get_ref<const Json::object_t&>() : NO_MEMBERS;
}

double toNumber(const Json& value, double fallback) { return numberIn(value).value_or(fallback); }

int toInt(const Json& value, int fallback) { return truncateToInt(toNumber(value, fallback)); }

std::int64_t toInt64(const Json& value, std::int64_t fallback) {
  // Far enough inside the range that sums of a few such values cannot overflow.
  constexpr double LIMIT = 0x1p53;
  const auto number = numberIn(value);
  // `numberIn` rejects NaN only in texts, and `clamp` would pass it on to a cast with no defined
  // result. 1e300 becomes 2^53.
  return number && !std::isnan(*number) ? static_cast<std::int64_t>(std::clamp(*number, -LIMIT, LIMIT)) : fallback;
}

std::string toText(const Json& value, std::string_view fallback) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return numberText(value.get<double>());
  return value.is_number() || value.is_boolean() ? value.dump() : std::string(fallback);
}

bool isOne(const Json& value) { return numberIn(value) == 1.0; }

bool isTruthy(const Json& value) {
  // Texts are judged by length alone, so "0" counts as true, and so does an empty array.
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return value.is_structured() || toNumber(value) != 0;
}

}  // namespace velmora::json
