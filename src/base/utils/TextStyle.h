// How a text looks. The named styles of the configuration are TextStyles, and every text field is made from one.
#pragma once

#include <string>

#include "platform/core/Json.h"
#include "platform/display/TextField.h"

namespace velmora {

struct TextStyle {
  static constexpr bool MADE_ON_FIRST_USE = true;
  /// Empty for the default font.
  std::string font;
  int size = 12;
  Rgb color = 0;
  bool hasRim = false;
  /// A text field draws a rim whenever this is not 0, whatever `hasRim` says.
  Rgb rimColor = 0;
  int rimThickness = 2;
  TextAlign align = TextAlign::LEFT;
  bool bold = false;

  /// The one shared style; it may be assigned to.
  static TextStyle& defaultStyle();

  /// Sets the fields that the keys of `overrides` name.
  static void merge(TextStyle& target, const Json& overrides);
  /// A copy that is not bold unless the overrides say so.
  TextStyle clone(const Json& overrides = {}) const;

  /// Plain copies with one change: `Config::STYLE().popupField().withColor(RED).withAlign(TextAlign::CENTER)`.
  TextStyle withColor(Rgb value) const { return with(&TextStyle::color, value); }
  TextStyle withSize(int value) const { return with(&TextStyle::size, value); }
  TextStyle withAlign(TextAlign value) const { return with(&TextStyle::align, value); }
  TextStyle withRim(Rgb value) const { return with(&TextStyle::rimColor, value); }
  TextStyle withBold(bool value = true) const { return with(&TextStyle::bold, value); }

 private:
  template <class T>
  TextStyle with(T TextStyle::*field, T value) const {
    TextStyle copy = *this;
    copy.*field = value;
    return copy;
  }
};

}  // namespace velmora
