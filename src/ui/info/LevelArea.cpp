#include "ui/info/LevelArea.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/Asset.h"
#include "ui/effect/FlashMovie.h"
#include "ui/progress/ProgressBar.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr Point BAR_POSITION{50, 13};
/// The star's body lies a little below the middle of its picture.
constexpr double LABEL_DROP = 2;

}  // namespace

LevelArea::LevelArea()
    : expBar(addNew<ProgressBar>("ExpBar_back", "ExpBar_front")),
      icon(Asset::getBitmap("LevelIcon")),
      levelLabel(make<IconLabel>(Asset::localeSymbol("LV"), 0, "1", Config::STYLE().levelField())),
      flash(make<FlashMovie>("ExpFlash", 20, Point{-16, -16})) {
  setInteractive(false);
  expBar->moveTo(BAR_POSITION);
  addChild(icon.get());
  update(1, 0);
}

void LevelArea::update(int level, double progress) {
  levelLabel->setText(std::to_string(level));
  DisplayUtil::addTogether(levelLabel.get(), icon.get(), 0, LABEL_DROP, Aligns::CENTER, Aligns::CENTER);
  expBar->setProgress(progress);
}

void LevelArea::flashExp() { flash->playOnce(this); }

void LevelAreaMediator::onRegister() {
  addSignalListener(player->expChanged, {this, &LevelAreaMediator::refresh});
  addSignalListener(player->levelChanged, {this, &LevelAreaMediator::refresh});
  refresh();
}

void LevelAreaMediator::refresh() {
  view->update(player->level(), static_cast<double>(player->experience()) / player->maxExperience());
}

}  // namespace velmora
