/*
 * Lays out a caption, an icon and a value in one row, of which only the value can change later.
 */
#include "economy/jobs/JobFact.h"

#include "base/controls/Icon.h"
#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Palette.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double GAP = 6;

}  // namespace

// All three are centred on half the height, 17.5. With a caption width of 120 the icon starts at
// 120 and the value at 120 + 35 + 6 = 161, whatever the caption's own length.
JobFact::JobFact(std::string_view captionKey, double captionWidth, std::string_view iconSymbol,
                 const std::string& value)
    : valueField(GameTextField::createLabel(value, Config::STYLE().popupField())) {
  constexpr double MIDDLE = HEIGHT / 2.0;
  const auto captionStyle = Config::STYLE().normalField().withColor(Palette::WALNUT);
  const auto caption = GameTextField::createFitted(Lang::getWord("jobs", captionKey), captionStyle, captionWidth);
  DisplayUtil::add(caption.get(), this, 0, MIDDLE, Aligns::LEFT);
  DisplayUtil::add(make<Icon>(iconSymbol, HEIGHT).get(), this, captionWidth, MIDDLE, Aligns::LEFT);
  DisplayUtil::add(valueField.get(), this, captionWidth + HEIGHT + GAP, MIDDLE, Aligns::LEFT);
}

void JobFact::setValue(const std::string& value) { valueField->setText(value); }

}  // namespace velmora
