/*
 * Formats numbers, cuts and replaces text, repairs and measures UTF-8, and makes type names
 * readable. Replacement is a split followed by a join, and both markup escaping and class naming
 * are chains of replacements. Counting and cutting by characters share one test for a character's
 * first byte, so neither decodes anything.
 */
#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <cxxabi.h>
#include <fmt/format.h>
#include <glib.h>

namespace velmora {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so the mask leaves 0x80 for them alone.
bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string numberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero equals 0 as well, so it gives "0" and not "-0".
  return value == 0 ? "0" : fmt::format("{}", value);
}

int truncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Converting NaN or an out-of-range double to int is undefined, so both are dealt with before
  // the cast: 1e12 becomes 2147483647.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string escapeMarkup(std::string_view text) {
  // The ampersand goes first, or those of the new entities would be escaped again.
  return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 without end, so it skips the loop.
  for (std::size_t end = 0; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return join(split(text, from), to);
}

std::string_view trim(std::string_view text) {
  constexpr std::string_view BLANKS = " \t\r\n";
  const std::size_t first = text.find_first_not_of(BLANKS);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::string validUtf8(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), &g_free);
  return valid.get();
}

std::size_t characterCount(std::string_view text) { return std::ranges::count_if(text, startsCharacter); }

std::string_view firstCharacters(std::string_view text, std::size_t count) {
  for (std::size_t index = 0; index < text.size(); ++index) {
    // The count drops at first bytes alone: two characters of "aéb" end at byte 3.
    if (startsCharacter(text[index]) && count-- == 0) return text.substr(0, index);
  }
  return text;
}

std::string className(const std::type_info& type) { return className(std::type_index(type)); }

std::string className(std::type_index type) {
  // The demangler allocates with malloc and gives null on failure, when the raw name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return replaceAll(replaceAll(name ? name.get() : type.name(), "velmora::", ""), "(anonymous namespace)::", "");
}

}  // namespace velmora
