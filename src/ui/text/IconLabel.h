// An icon with a text beside it, each centred on the other.
#pragma once

#include "base/controls/Icon.h"
#include "ui/text/GameTextField.h"

namespace velmora {

class IconLabel : public Sprite {
 public:
  /// A larger icon shrinks to `iconWidth` a side, unless that is 0 or less. Without a style, the base style serves.
  IconLabel(std::string_view iconSymbol, int iconWidth, const std::string& text);
  IconLabel(std::string_view iconSymbol, int iconWidth, const std::string& text, const TextStyle& style);

  const std::string& text() const { return field->source(); }
  void setText(const std::string& text);
  /// The label stays where it is.
  void setIconSymbol(std::string_view symbol) { icon->setSymbol(symbol); }

 private:
  void showLabel();

  Ref<Icon> icon;
  Ref<GameTextField> field;
  /// The field, or a snapshot of one that has a rim.
  Ref<DisplayObject> label;
  double labelX;
};

}  // namespace velmora
