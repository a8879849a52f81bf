/*
 * Lays out an icon and a text on a common middle line. A text with a rim is shown as a snapshot,
 * which does not follow its field, so `showLabel` must run after a change of text.
 */
#include "ui/text/IconLabel.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"

namespace velmora {
namespace {

constexpr double GAP = 2;

}  // namespace

IconLabel::IconLabel(std::string_view iconSymbol, int iconWidth, const std::string& text)
    : IconLabel(iconSymbol, iconWidth, text, Config::STYLE().baseStyle()) {}

IconLabel::IconLabel(std::string_view iconSymbol, int iconWidth, const std::string& text, const TextStyle& style)
    : icon(addNew<Icon>(iconSymbol, iconWidth)),
      field(GameTextField::createLabel(text, style)),
      labelX(icon->width() + GAP) {
  showLabel();
}

void IconLabel::setText(const std::string& text) {
  if (text == field->source()) return;
  field->setText(text);
  showLabel();
}

void IconLabel::showLabel() {
  removeChild(label.get());
  label = field->needGlow() ? Ref<DisplayObject>(field->toBitmap()) : Ref<DisplayObject>(field);
  // The taller of the two sets the middle: an icon 20 high and a label 30 high both centre on 15.
  const double middle = std::max(icon->height(), label->height()) / 2;
  DisplayUtil::centerY(icon.get(), middle);
  DisplayUtil::add(label.get(), this, labelX, middle, Aligns::LEFT);
}

}  // namespace velmora
