#include "platform/core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/core/Text.h"

namespace velmora::json {
namespace {

constexpr int MAX_DEPTH = 100;

const Json NOTHING;
const Json::array_t NO_ELEMENTS;
const Json::object_t NO_MEMBERS;

/// Copying and writing a value recurse, so depth is checked before there is one.
bool isTooDeep(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t index = 0; index < text.size(); ++index) {
    const char next = text[index];
    if (next == '"') quoted = !quoted;
    if (quoted && next == '\\') ++index;
    if (!quoted && (next == ']' || next == '}')) --depth;
    if (!quoted && (next == '[' || next == '{') && ++depth > MAX_DEPTH) return true;
  }
  return false;
}

std::optional<double> numberIn(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (!value.is_string()) return std::nullopt;
  const std::string_view text = trim(value.get_ref<const std::string&>());
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<Json> parse(std::string_view text) {
  if (isTooDeep(text)) return std::nullopt;
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::nullopt;
  return value;
}

std::string dump(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& at(const Json& value, std::string_view key) {
  for (const auto& [name, member] : members(value)) {
    if (name == key) return member;
  }
  return NOTHING;
}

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
  return number && !std::isnan(*number) ? static_cast<std::int64_t>(std::clamp(*number, -LIMIT, LIMIT)) : fallback;
}

std::string toText(const Json& value, std::string_view fallback) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return numberText(value.get<double>());
  return value.is_number() || value.is_boolean() ? value.dump() : std::string(fallback);
}

bool isOne(const Json& value) { return numberIn(value) == 1.0; }

bool isTruthy(const Json& value) {
  if (value.is_string()) return !value.get_ref<const std::string&>().empty();
  return value.is_structured() || toNumber(value) != 0;
}

}  // namespace velmora::json
