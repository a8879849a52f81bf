// JSON at the edges: lenient readers for values that cannot be trusted, and field tables for records.
//
//   const int level = json::toInt(json::at(reply, "level"));
//
//   struct JobRecord {
//     int type = 0;
//     std::optional<int> startTime;
//     void fields(auto&& field) { field("type", type); field("startTime", startTime); }
//   };
//   auto record = json::read<JobRecord>(section);   section = json::write(record);
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora {

using Json = nlohmann::ordered_json;

namespace json {

/// None when the text is not JSON or is nested absurdly deep.
std::optional<Json> parse(std::string_view text);
/// Compact text; broken UTF-8 is replaced rather than refused.
std::string dump(const Json& value);

/// The member or element, or null when there is none or `value` is something else.
const Json& at(const Json& value, std::string_view key);
const Json& at(const Json& value, std::size_t index);
/// Whether the member is there and not null.
bool has(const Json& value, std::string_view key);
/// The elements of an array and the members of an object; nothing for anything else.
const Json::array_t& elements(const Json& value);
const Json::object_t& members(const Json& value);

/// A number, a numeric text or a truth value; otherwise the fallback.
double toNumber(const Json& value, double fallback = 0);
/// The same, cut toward zero and held within the range of the result.
int toInt(const Json& value, int fallback = 0);
std::int64_t toInt64(const Json& value, std::int64_t fallback = 0);
/// A text as it is, a number or truth value written out; otherwise the fallback.
std::string toText(const Json& value, std::string_view fallback = {});
/// True for 1, "1" and true.
bool isOne(const Json& value);
/// False for null, false, 0 and the empty text.
bool isTruthy(const Json& value);

/// A struct that lists its fields, for both reading and writing.
template <class T>
concept Record = requires(T record) {
  record.fields([](std::string_view, auto&) {});
};

template <class T, template <class...> class Template>
inline constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IS_A<Template<Args...>, Template> = true;

/// Reads `value` over `target`. What is absent or null keeps its old value; a bool is true by `isOne`. A
/// `std::map` sorts its keys, while an `ordered_map` keeps them in the order they were read and writes them back so.
template <class T>
void readInto(const Json& value, T& target) {
  if (value.is_null()) return;
  if constexpr (std::same_as<T, Json>) {
    target = value;
  } else if constexpr (std::same_as<T, bool>) {
    target = isOne(value);
  } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
    target = static_cast<T>(toInt(value));
  } else if constexpr (std::same_as<T, std::int64_t>) {
    target = toInt64(value);
  } else if constexpr (std::same_as<T, double>) {
    target = toNumber(value);
  } else if constexpr (std::same_as<T, std::string>) {
    target = toText(value);
  } else if constexpr (IS_A<T, std::optional>) {
    readInto(value, target ? *target : target.emplace());
  } else if constexpr (IS_A<T, std::vector>) {
    target.clear();
    for (const Json& element : elements(value)) readInto(element, target.emplace_back());
  } else if constexpr (IS_A<T, std::map> || IS_A<T, nlohmann::ordered_map>) {
    target.clear();
    for (const auto& [key, member] : members(value)) readInto(member, target[key]);
  } else {
    static_assert(Record<T>, "This type needs a fields() table");
    target.fields([&](std::string_view key, auto& field) { readInto(at(value, key), field); });
  }
}

template <class T>
T read(const Json& value) {
  T result{};
  readInto(value, result);
  return result;
}

/// Writes fields in the order of the table, and leaves out empty optionals. A `Json` field that is null is written as
/// null, for readers that expect the key.
template <class T>
Json write(const T& source) {
  if constexpr (Record<T>) {
    Json result = Json::object();
    // The table hands out writable references because it also serves reading.
    const_cast<T&>(source).fields([&](std::string_view key, const auto& field) {
      if constexpr (IS_A<std::remove_cvref_t<decltype(field)>, std::optional>) {
        if (!field) return;
      }
      result[std::string(key)] = write(field);
    });
    return result;
  } else if constexpr (IS_A<T, std::optional>) {
    return source ? write(*source) : Json();
  } else if constexpr (IS_A<T, std::vector>) {
    Json result = Json::array();
    for (const auto& element : source) result.push_back(write(element));
    return result;
  } else if constexpr (IS_A<T, std::map> || IS_A<T, nlohmann::ordered_map>) {
    Json result = Json::object();
    for (const auto& [key, member] : source) result[key] = write(member);
    return result;
  } else {
    return Json(source);
  }
}

}  // namespace json
}  // namespace velmora
