// Buttons with a text on a coloured back that is as wide as the text needs.
#pragma once

#include "ui/bitmap/NineSliceBitmap.h"
#include "ui/button/ButtonBase.h"
#include "ui/text/GameTextField.h"

namespace velmora {

class LabelButton : public ButtonBase {
 public:
  enum Style { GREEN_BUTTON, BLUE_BUTTON, ORANGE_BUTTON, GRAY_BUTTON };

  explicit LabelButton(const std::string& text, int padding = 10, Style style = GREEN_BUTTON);

  const Ref<NineSliceBitmap> back;
  const Ref<GameTextField> label;

  const std::string& text() const { return label->source(); }
  void setText(const std::string& text);
  /// A disabled button is grey and takes no input.
  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled);

 protected:
  /// Keeps so much room free before the text.
  void setIndent(double value);

 private:
  void layout();

  Ref<NineSliceBitmap> grayBack;
  int padding;
  double indent = 0;
  bool _enabled = true;
};

/// A green label button with a small icon before its text.
class IconLabelButton : public LabelButton {
 public:
  static constexpr int ICON_WIDTH = 30;

  IconLabelButton(std::string_view iconSymbol, const std::string& text, int padding = 10);
};

}  // namespace velmora
