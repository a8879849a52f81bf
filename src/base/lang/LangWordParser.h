#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace velmora {

/// Turns the markup of the language files (`\n`, `[red]`, `[dark]`) into the markup of text fields.
class LangWordParser {
 public:
  LangWordParser();

  std::string parse(std::string text) const;

  void setRule(std::string source, std::string replacement);
  /// Makes `[name]...[/name]` a span of that colour.
  void setColor(std::string_view name, std::uint32_t rgb);
  /// Makes `[tag]...[/tag]` a bold span.
  void setStrong(std::string_view tag = "strong");
  void deleteRule(const std::string& source);
  void deleteAll();

 private:
  void setSpan(std::string_view name, std::string opening, std::string closing);

  std::map<std::string, std::string> ruleMap;
};

}  // namespace velmora
