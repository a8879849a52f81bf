/*
 * Turns short tags and escapes into markup by running plain text replacements one after another,
 * each on the result of the one before.
 */
#include "base/lang/LangWordParser.h"

#include <fmt/format.h>

#include "platform/core/Text.h"

namespace velmora {

LangWordParser::LangWordParser() {
  // The source is a backslash followed by the letter n, and the replacement is a real line break.
  setRule("\\n", "\n");
  setColor("red", 0xFA6060);
  setColor("dark", 0x565656);
}

std::string LangWordParser::parse(std::string text) const {
  for (const auto& [source, replacement] : ruleMap) text = replaceAll(text, source, replacement);
  return text;
}

void LangWordParser::setRule(std::string source, std::string replacement) {
  ruleMap.insert_or_assign(std::move(source), std::move(replacement));
}

// For "red" and 0xFA6060, [red] becomes a font tag with the colour #fa6060 and [/red] its closing
// tag.
void LangWordParser::setColor(std::string_view name, std::uint32_t rgb) {
  setSpan(name, fmt::format("<font color=\"#{:x}\">", rgb), "</font>");
}

void LangWordParser::setStrong(std::string_view tag) { setSpan(tag, "<b>", "</b>"); }

void LangWordParser::deleteRule(const std::string& source) { ruleMap.erase(source); }

void LangWordParser::deleteAll() { ruleMap.clear(); }

void LangWordParser::setSpan(std::string_view name, std::string opening, std::string closing) {
  setRule(fmt::format("[{}]", name), std::move(opening));
  setRule(fmt::format("[/{}]", name), std::move(closing));
}

}  // namespace velmora
