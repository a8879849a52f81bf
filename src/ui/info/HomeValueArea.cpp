/*
 * Shows the player's home value as a formatted number and keeps it current through the model's
 * change signal. The flash clip joins the display only while it plays.
 */
#include "ui/info/HomeValueArea.h"

#include "base/utils/CurrencyFormatter.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/Asset.h"
#include "ui/effect/FlashMovie.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double LABEL_WIDTH = 106;
constexpr double LABEL_MARGIN = 10;
constexpr double LABEL_Y = 20;

}  // namespace

HomeValueArea::HomeValueArea()
    : label(GameTextField::createFitted("", Config::STYLE().navField(), LABEL_WIDTH)),
      flash(make<FlashMovie>("HomeValueFlash2", 20, Point{-23, -23})) {
  setInteractive(false);
  addChild(Asset::getBitmap("HomeValueAreaAsset2").get());
  // Needs the background in place, since `width()` measures the children: at 150 wide the label's
  // right edge lies at 140.
  DisplayUtil::add(label.get(), this, width() - LABEL_MARGIN, LABEL_Y, Aligns::TOP_RIGHT);
}

void HomeValueArea::fillModel(PlayerModel* model) {
  // Must be set before `showValue` runs, which reads the value from it.
  player = model;
  player->homeValueChanged.add({this, &HomeValueArea::showValue});
  // The signal reports later changes, so the present value is shown here.
  showValue();
}

void HomeValueArea::showValue() { label->setText(CurrencyFormatter::format(player->homeValue())); }

void HomeValueArea::flashHomeValue() { flash->playOnce(this); }

}  // namespace velmora
