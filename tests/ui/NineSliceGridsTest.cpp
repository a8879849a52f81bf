// A background's grid is stated twice: beside its drawing, for the baker, and in the factory, for the game.
#include <fstream>
#include <regex>

#include <fmt/format.h>

#include "base/common/AssetSymbol.h"
#include "support/GameDriver.h"
#include "support/Paths.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"

namespace velmora {
namespace {

using namespace NineSliceBitmapFactory;

// Must name every factory function whose drawing has a grid, once each. The test compares in both
// directions, so a grid in the drawing without an entry here fails just like an entry without a
// drawing.
constexpr std::array BACKGROUNDS{getPopupBack,
                                 getPopupMinBack,
                                 getYellowPopupBack,
                                 getYellowPopupMinBack,
                                 getPopupFront,
                                 getYellowPopupFront,
                                 getButtonGreen,
                                 getButtonBlue,
                                 getButtonOrange,
                                 getButtonGray,
                                 getSilverButtonBG,
                                 getStuffPanelTabBarBG,
                                 getStuffPanelBottomBG,
                                 getItemUnitBG,
                                 getColorItemUnitBG,
                                 getItemLockBG,
                                 getItemSubCateTabBG,
                                 getItemSubCateTabSelectedBG,
                                 getNewItemBG,
                                 getNPCTopBG,
                                 getSliderBack,
                                 getSliderFront,
                                 getBlueLineOutBG,
                                 getYellowLineOutBG,
                                 getJobLockBG,
                                 getTextInputFieldBG,
                                 getWhiteBG,
                                 getPinkBG,
                                 getYellowBG,
                                 getBlueBG,
                                 getFriendsPanelBG};

std::string attribute(const std::string& tag, const std::string& name, const std::string& fallback = {}) {
  std::smatch found;
  // The leading space keeps a short name such as id from matching the end of a longer one. The
  // name goes into the pattern as it is, so it must not hold special characters.
  return std::regex_search(tag, found, std::regex(" " + name + "=\"([^\"]*)\"")) ? found.str(1) : fallback;
}

/// By symbol. One without a grid of its own takes that of the groups around it.
std::map<std::string, std::string> drawnGrids() {
  std::map<std::string, std::string> grids;
  // Grids of the groups now open, innermost last. The empty entry at the bottom stands for no
  // group, so back() is valid outside all groups.
  std::vector<std::string> inherited{""};
  std::ifstream file(paths::project() / "content/drawings/panels.svg");
  // Splitting at each opening bracket makes every piece start with a tag name, so line breaks
  // inside a tag do no harm.
  for (std::string tag; std::getline(file, tag, '<');) {
    const std::string grid = attribute(tag, "data-grid", inherited.back());
    // A group without a grid pushes the inherited one again, so that each closing tag can pop
    // exactly one entry.
    if (tag.starts_with("g ") || tag.starts_with("g>")) inherited.push_back(grid);
    if (tag.starts_with("/g>")) inherited.pop_back();
    if (tag.starts_with("symbol ") && !grid.empty()) grids[attribute(tag, "id")] = grid;
  }
  return grids;
}

using NineSliceGridsTest = GameTest;

TEST_F(NineSliceGridsTest, TheFactoryAgreesWithTheDrawings) {
  givenSave();
  play();
  const auto drawn = drawnGrids();
  std::map<std::string, std::string> used;
  for (const auto create : BACKGROUNDS) {
    const auto bitmap = create();
    // Throws if a factory function returns a bitmap without a grid.
    const auto [x, y, width, height] = bitmap->sliceGrid().value();
    for (const auto& [symbol, grid] : drawn) {
      // The factory does not tell its symbol, so it is found by comparing the source pictures. The
      // grid is written as the drawing spells it, four numbers with single spaces.
      if (AssetSymbol::getPicture(symbol) == bitmap->getSourcePicture())
        used[symbol] = fmt::format("{} {} {} {}", x, y, width, height);
    }
  }
  // Falls short if a background matches no drawn symbol or if two share one.
  EXPECT_EQ(used.size(), BACKGROUNDS.size());
  EXPECT_EQ(used, drawn);
}

}  // namespace
}  // namespace velmora
