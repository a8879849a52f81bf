/*
 * Builds the text styles in layers: a default style is cloned with the base entry, given a font,
 * and then cloned once for each named entry. The font must be set before that loop, because the
 * named styles take it from the base.
 */
#include "config/StyleConfig.h"

#include <array>

#include "config/Config.h"
#include "config/ConfigNode.h"

namespace velmora {
namespace {

// The styles map keeps views of these names as its keys, which works because string literals live
// as long as the program.
constexpr std::array STYLE_NAMES = {
    "normalField",     "navField",     "labelButton", "unitItemName",     "unitItemPrice",
    "unitItemTime",    "unitItemLock", "levelField",  "miniPopupTitle",   "miniPopupCashField",
    "collectionField", "noticeTip",    "popupTitle",  "popupHeadField",   "popupField",
    "popupSmallField", "npcRoomName",  "npcName",     "npcNameEditField", "guidePopupField"};

std::string baseFont(const ConfigNode& locales) {
  if (!Config::DEVICE().hasNativeExtensions()) return "SimHei";
  // A locale may name its own font; one that is missing or names none falls back to "Heiti SC".
  const auto font = locales.optional(Config::DEVICE().locale()).optional("font");
  return font.exists() ? font.text() : "Heiti SC";
}

}  // namespace

void StyleConfig::merge(const ConfigNode& locale, const ConfigNode& styleText) {
  // The one set serves every device.
  const auto set = styleText["ipad"];
  _baseStyle = TextStyle().clone(set["baseStyle"].json());
  _baseStyle.font = baseFont(locale["locales"]);
  for (const std::string_view name : STYLE_NAMES) styles[name] = _baseStyle.clone(set[name].json());
}

TextStyle StyleConfig::named(std::string_view name) const {
  const auto found = styles.find(name);
  return found == styles.end() ? _baseStyle : found->second;
}

}  // namespace velmora
