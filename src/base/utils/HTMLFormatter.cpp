/*
 * Builds markup strings by putting the text between an opening and a closing tag, so calls can be
 * nested by passing one result as the next text.
 */
#include "base/utils/HTMLFormatter.h"

#include <fmt/format.h>

namespace velmora::HTMLFormatter {

std::string font(std::string_view text, std::uint32_t rgb, int size, std::string_view face) {
  // Without a face the whole attribute is left out. The value stands in single quotes, so it must
  // not contain one.
  const std::string faceAttribute = face.empty() ? "" : fmt::format(" face='{}'", face);
  return fmt::format("<font color='#{:x}' size='{}'{}>{}</font>", rgb, size, faceAttribute, text);
}

std::string face(std::string_view text, std::string_view face) {
  return fmt::format("<font face='{}'>{}</font>", face, text);
}

std::string color(std::string_view text, std::uint32_t rgb) {
  // The colour is written as lower-case hexadecimal: 0xFFCC00 becomes #ffcc00.
  return fmt::format("<font color='#{:x}'>{}</font>", rgb, text);
}

std::string size(std::string_view text, int size) { return fmt::format("<font size='{}'>{}</font>", size, text); }

std::string b(std::string_view text) { return fmt::format("<b>{}</b>", text); }

std::string i(std::string_view text) { return fmt::format("<i>{}</i>", text); }

std::string u(std::string_view text) { return fmt::format("<u>{}</u>", text); }

}  // namespace velmora::HTMLFormatter
