// The named text styles. Every getter hands out a copy, which the caller may change freely.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/utils/TextStyle.h"

namespace velmora {

class ConfigNode;

// Holds a base style and a map of named styles, both filled by merge. Until then the map is empty
// and every getter returns a default TextStyle. A named getter is a lookup by text: its string
// must also stand in STYLE_NAMES in the source file, or the getter quietly returns the base style
// instead of failing.
class StyleConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// Takes the `locale` section and the `text` member of `uiStyle`.
  void merge(const ConfigNode& locale, const ConfigNode& styleText);

  // The style that the named ones are cloned from, with the font already chosen for the locale.
  TextStyle baseStyle() const { return _baseStyle; }
  TextStyle normalField() const { return named("normalField"); }
  TextStyle navField() const { return named("navField"); }
  TextStyle labelButton() const { return named("labelButton"); }
  TextStyle unitItemName() const { return named("unitItemName"); }
  TextStyle unitItemPrice() const { return named("unitItemPrice"); }
  TextStyle unitItemTime() const { return named("unitItemTime"); }
  TextStyle unitItemLock() const { return named("unitItemLock"); }
  TextStyle levelField() const { return named("levelField"); }
  TextStyle miniPopupTitle() const { return named("miniPopupTitle"); }
  TextStyle miniPopupCashField() const { return named("miniPopupCashField"); }
  TextStyle collectionField() const { return named("collectionField"); }
  TextStyle noticeTip() const { return named("noticeTip"); }
  TextStyle popupTitle() const { return named("popupTitle"); }
  TextStyle popupHeadField() const { return named("popupHeadField"); }
  TextStyle popupField() const { return named("popupField"); }
  TextStyle popupSmallField() const { return named("popupSmallField"); }
  TextStyle npcRoomName() const { return named("npcRoomName"); }
  TextStyle npcName() const { return named("npcName"); }
  TextStyle npcNameEditField() const { return named("npcNameEditField"); }
  TextStyle guidePopupField() const { return named("guidePopupField"); }

 private:
  // Copies the style of that name, or the base style when the map lacks it.
  TextStyle named(std::string_view name) const;

  TextStyle _baseStyle;
  // The keys do not own their text, so whatever is inserted must outlive the map; merge inserts
  // string literals.
  std::map<std::string_view, TextStyle> styles;
};

}  // namespace velmora
