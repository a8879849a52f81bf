/*
 * Applies loosely typed JSON settings to text styles. Each known key is converted to its field's
 * type; fields without a key keep their value, and unknown keys are ignored.
 */
#include "base/utils/TextStyle.h"

#include <charconv>

#include "base/utils/ObjectUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace velmora {
namespace {

/// A number, or a text: decimal digits, or hexadecimal ones after "#" or "0x".
Rgb toColor(const Json& value) {
  // Brings both hexadecimal spellings to one prefix: "#ff8000" becomes "0xff8000".
  const std::string text = replaceAll(json::toText(value), "#", "0x");
  if (!text.starts_with("0x")) return static_cast<Rgb>(json::toInt64(value));
  Rgb color = 0;
  // Starts after the prefix, which from_chars does not accept; without valid digits the colour
  // stays 0.
  std::from_chars(text.data() + 2, text.data() + text.size(), color, 16);
  return color;
}

TextAlign toAlign(const Json& value) {
  if (value == "center") return TextAlign::CENTER;
  // Any value other than "center" and "right" means left.
  return value == "right" ? TextAlign::RIGHT : TextAlign::LEFT;
}

}  // namespace

TextStyle& TextStyle::defaultStyle() { return service<TextStyle>(); }

void TextStyle::merge(TextStyle& target, const Json& overrides) {
  for (const auto& [key, value] : json::members(overrides)) {
    if (key == "font") target.font = json::toText(value);
    if (key == "size") target.size = json::toInt(value);
    if (key == "color") target.color = toColor(value);
    if (key == "hasRim") target.hasRim = ObjectUtil::parseBoolean(value);
    if (key == "rimColor") target.rimColor = toColor(value);
    if (key == "rimThickness") target.rimThickness = json::toInt(value);
    if (key == "align") target.align = toAlign(value);
    if (key == "bold") target.bold = ObjectUtil::parseBoolean(value);
  }
}

TextStyle TextStyle::clone(const Json& overrides) const {
  // Bold is reset before the merge, so that a "bold" key in the overrides still takes effect.
  TextStyle copy = withBold(false);
  merge(copy, overrides);
  return copy;
}

}  // namespace velmora
