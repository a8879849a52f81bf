/*
 * Shows the level on an icon beside the experience bar. The mediator passes on the player's values
 * once at registration and again whenever experience or level changes. Each update builds a new
 * level mark, and createLevelMark() is static so that other displays can use the same mark.
 */
#include "ui/info/LevelArea.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "base/utils/TextStyle.h"
#include "config/Config.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/Asset.h"
#include "ui/effect/FlashMovie.h"
#include "ui/progress/ProgressBar.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr Point BAR_POSITION{50, 13};
/// The star's body lies a little below the middle of its picture.
constexpr double LABEL_DROP = 2;
/// How large the level's word is beside its number.
constexpr double WORD_SHARE = 0.62;

}  // namespace

LevelArea::LevelArea()
    : expBar(addNew<ProgressBar>("ExpBar_back", "ExpBar_front")),
      icon(Asset::getBitmap("LevelIcon")),
      levelLabel(createLevelMark(1, Config::STYLE().levelField())),
      flash(make<FlashMovie>("ExpFlash", 20, Point{-16, -16})) {
  setInteractive(false);
  expBar->moveTo(BAR_POSITION);
  addChild(icon.get());
  // The label from the initializer list is not on the display yet. This call replaces it with one
  // that is placed on the icon.
  update(1, 0);
}

Ref<Sprite> LevelArea::createLevelMark(int level, const TextStyle& style) {
  const std::string number = std::to_string(level);
  const std::string shown = Lang::getWord("badge", "level", number);
  // If the text does not contain the number, find() gives npos and this becomes the text's length:
  // the whole text then stands before the number. For "Lv 12" and 12 it is 3, which gives "Lv ",
  // "12" and an empty rest.
  const std::size_t at = std::min(shown.find(number), shown.size());
  auto mark = make<Sprite>();
  mark->setInteractive(false);
  // A style size of 30 gives 18.6, rounded to 19.
  const TextStyle wordStyle = style.withSize(static_cast<int>(std::lround(style.size * WORD_SHARE)));
  std::vector<Ref<GameTextField>> parts;
  for (const auto& [text, partStyle] :
       {std::pair(shown.substr(0, at), wordStyle), std::pair(number, style),
        std::pair(shown.substr(std::min(at + number.size(), shown.size())), wordStyle)}) {
    // Empty pieces are left out. The number is never empty, so the search for the tallest part
    // below always has something to compare.
    if (!text.empty()) parts.push_back(GameTextField::createLabel(text, partStyle));
  }
  // Word and number stand on one line, their feet level.
  const double height = std::ranges::max(parts, {}, &GameTextField::height)->height();
  double right = 0;
  for (const Ref<GameTextField>& part : parts) {
    DisplayUtil::add(part.get(), mark.get(), right, height, Aligns::BOTTOM_LEFT);
    right = DisplayUtil::right(part.get());
  }
  return mark;
}

void LevelArea::update(int level, double progress) {
  // The mark is a new sprite each time, so the old one has to go or the two would overlap.
  removeChild(levelLabel.get());
  levelLabel = createLevelMark(level, Config::STYLE().levelField());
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
  // The cast keeps the fraction: 150 of 600 gives 0.25, where whole-number division would give 0.
  view->update(player->level(), static_cast<double>(player->experience()) / player->maxExperience());
}

}  // namespace velmora
