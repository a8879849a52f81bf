/*
 * Fills a titled popup with a centred column: a line for the level and, when items were unlocked,
 * a second line and a row of tiles. The constructor picks the height and stores its arguments;
 * `createContent` runs later, from the frame's build, once the container and its size exist.
 * `createTiles` lays its own row out first, so that the column centres a row of final size.
 */
#include "ui/popup/LevelUpPopup.h"

#include "base/lang/Lang.h"
#include "base/layout/LineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/ItemIcon.h"
#include "ui/asset/Palette.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr int WIDTH = 570;
constexpr int HEIGHT_WITH_ITEMS = 350;
constexpr int HEIGHT_WITHOUT_ITEMS = 175;
constexpr double TILE_SIZE = 120;
constexpr double TILE_RADIUS = 18;
constexpr double ICON_SIZE = 100;
// Four tiles take 4 * 120 + 3 * 8 = 504 of the panel's 530; a fifth would need 632.
constexpr double GAP = 8;

Ref<Sprite> createTile(const std::string& gid) {
  constexpr Stroke EDGE{.color = Palette::SAND, .width = 2};
  auto tile = make<Sprite>();
  // Drawn 1 smaller on each side, as the stroke of 2 lies half outside its path and would
  // otherwise widen the tile.
  tile->graphics().drawRoundRect(Rect{0, 0, TILE_SIZE, TILE_SIZE}.grown(-EDGE.width / 2), TILE_RADIUS,
                                 Fill{.color = Palette::WHITE}, EDGE);
  DisplayUtil::center(tile->addNew<ItemIcon>(gid, ICON_SIZE).get(), TILE_SIZE / 2, TILE_SIZE / 2);
  return tile;
}

}  // namespace

// The height is chosen before the last initializer moves the list away.
LevelUpPopup::LevelUpPopup(int level, std::vector<std::string> unlockedGids)
    : NormalPopup(WIDTH, unlockedGids.empty() ? HEIGHT_WITHOUT_ITEMS : HEIGHT_WITH_ITEMS,
                  Lang::getWord("levelUp", "title")),
      level(level),
      unlockedGids(std::move(unlockedGids)) {}

void LevelUpPopup::createContent() {
  VLineLayout column(contentContainer.get(), {.width = static_cast<double>(contentWidth),
                                              .height = static_cast<double>(contentHeight),
                                              .align = Aligns::CENTER,
                                              .verticalGap = GAP});
  column.add(GameTextField::createLabel(Lang::getWord("levelUp", "notice_1", level), Config::STYLE().popupHeadField()));
  if (!unlockedGids.empty()) {
    column.add(GameTextField::createLabel(Lang::getWord("levelUp", "notice_2"), Config::STYLE().popupField()),
               createTiles());
  }
  column.layout();
}

Ref<Sprite> LevelUpPopup::createTiles() const {
  auto tiles = make<Sprite>();
  HLineLayout row(tiles.get(), {.horizontalGap = GAP});
  for (const std::string& gid : unlockedGids) row.add(createTile(gid));
  row.layout();
  return tiles;
}

}  // namespace velmora
