/*
 * Keeps a coloured back as wide as its text, and lays a grey back in its place while the button is
 * disabled. Changes of text and indent end in `layout`, which takes all widths from the label.
 * `IconLabelButton` uses the indent to make room for its icon.
 */
#include "ui/button/LabelButton.h"

#include "base/controls/Icon.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"

namespace velmora {
namespace {

constexpr double HEIGHT = 50;

Ref<NineSliceBitmap> backOf(LabelButton::Style style) {
  using namespace NineSliceBitmapFactory;
  // Indexed by `Style`, so the order here must match the enum; `at` throws for a value beyond it.
  constexpr std::array BACKS{getButtonGreen, getButtonBlue, getButtonOrange, getButtonGray};
  return BACKS.at(style)();
}

}  // namespace

LabelButton::LabelButton(const std::string& text, int padding, Style style)
    : back(backOf(style)), label(GameTextField::createLabel(text, Config::STYLE().labelButton())), padding(padding) {
  back->setHeight(HEIGHT);
  addChild(back.get());
  addChild(label.get());
  layout();
}

void LabelButton::setText(const std::string& text) {
  if (text == label->source()) return;
  label->setText(text);
  layout();
}

void LabelButton::setEnabled(bool enabled) {
  if (std::exchange(_enabled, enabled) == enabled) return;
  setInputEnabled(enabled);
  // Hidden, not removed, because `layout` still measures this back while the grey one shows.
  back->setVisible(enabled);
  if (enabled) {
    removeChild(grayBack.get());
    return;
  }
  // Made on the first disabling and kept for later ones.
  if (!grayBack) grayBack = backOf(GRAY_BUTTON);
  grayBack->setSize(back->width(), back->height());
  addChildAt(grayBack.get(), 0);
}

void LabelButton::setIndent(double value) {
  indent = value;
  layout();
}

void LabelButton::layout() {
  // A label 80 wide with padding 10 and indent 30 gives a back of 130 and a text that starts at
  // 40.
  back->setWidth(label->width() + 2 * padding + indent);
  if (!_enabled) grayBack->setWidth(back->width());
  DisplayUtil::locate(label.get(), padding + indent, back->height() / 2, Aligns::LEFT);
}

IconLabelButton::IconLabelButton(std::string_view iconSymbol, const std::string& text, int padding)
    : LabelButton(text, padding) {
  setIndent(ICON_WIDTH);
  DisplayUtil::add(make<Icon>(iconSymbol, ICON_WIDTH).get(), this, padding, back->height() / 2, Aligns::LEFT);
}

}  // namespace velmora
