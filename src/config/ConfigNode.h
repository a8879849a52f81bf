// A place in the configuration file. It knows the keys that lead to it, so that a missing or malformed value is
// reported by name.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"

namespace velmora {

class ConfigError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A view: the JSON value must outlive it.
class ConfigNode {
 public:
  explicit ConfigNode(const Json& value, std::string path = {}, std::string key = {});

  /// A member that must be there.
  ConfigNode operator[](std::string_view name) const;
  /// A member that may be missing; it then reads as the fallback, the empty text or false.
  ConfigNode optional(std::string_view name) const;

  std::vector<ConfigNode> members() const;
  /// The elements of an array that must hold at least `minimum` of them.
  std::vector<ConfigNode> elements(std::size_t minimum = 0) const;

  const std::string& key() const { return _key; }
  const Json& json() const { return *value; }
  bool exists() const { return !value->is_null(); }

  int integer(int fallback = 0) const;
  double real(double fallback = 0) const;
  std::string text() const;
  /// True for the number 1, the text "1" and true.
  bool isOne() const;
  std::vector<int> integers(std::size_t minimum = 0) const;

  /// Writes each member that is not among `known` to the debug console, under the tag.
  void traceUnknownKeys(const std::string& tag, std::span<const char* const> known) const;
  [[noreturn]] void fail(std::string_view problem) const;

 private:
  ConfigNode child(const Json& childValue, std::string_view name) const;
  void requireObject() const;

  const Json* value;
  std::string path;
  std::string _key;
};

}  // namespace velmora
