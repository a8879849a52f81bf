/*
 * Builds wall contents through WallFactory outside any room and compares the pictures of their
 * pieces with the wall papers of the item catalogue. Each test starts the game first, then creates
 * walls inside act and judges the pixels or the lifetime of what comes back. The factory is a
 * single shared instance, so walls of the same paper and shape can meet in one picture, which the
 * last test relies on.
 */
#include "config/Config.h"
#include "houseview/item/WallFactory.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Picture.h"
#include "support/GameDriver.h"
#include "ui/asset/Asset.h"

namespace velmora {
namespace {

constexpr int TALL_HEIGHT = 296;
constexpr int FALL = 8;

struct WallsTest : GameTest {
  /// The pictures of a wall two pieces long along y, joined at its far end, where the corner piece goes.
  std::vector<Ref<Picture>> piecesOf(const std::string& gid) {
    std::vector<Ref<Picture>> pictures;
    // The content dies with this lambda; the Refs gathered here keep its pictures alive for the
    // caller.
    act([&] {
      const WallShape shape{.axis = Line::Axis::Y, .pieces = 2, .leftJoin = true};
      const auto content = WallFactory::getInstance().createWallContent(gid, shape);
      for (const auto& piece : content->children())
        pictures.emplace_back(share(dynamic_cast<Bitmap&>(*piece).picture()));
    });
    return pictures;
  }
};

TEST_F(WallsTest, TheMirroredCornerRepeatsItsFaceOneCellLower) {
  givenSave();
  play();
  int checked = 0;
  for (const ItemVO* vo : Config::ITEMS().itemList()) {
    if (vo->subCate() != "wall") continue;
    const auto paper = Asset::getBMD(vo->gid());
    const auto mirrored = paper->crop({0, 0, paper->width(), TALL_HEIGHT})->mirrored();
    const auto source = [&](int x, int y) { return mirrored->pixel(x, y); };
    const Ref<Picture> corner = piecesOf(vo->gid()).back();
    const auto shown = [&](int x, int y) { return corner->pixel(x, y); };
    // Starting at FALL keeps y - FALL from going negative: row 8 is compared with source row 0.
    for (int y = FALL; y < TALL_HEIGHT; ++y) {
      ASSERT_EQ(shown(0, y), source(0, y)) << vo->gid() << " keeps its first column, row " << y;
      // These are the two ends of the shifted strip: shown column 1 matches source column 16, and
      // column 17 matches column 32.
      for (const int x : {1, 17})
        ASSERT_EQ(shown(x, y), source(x + 15, y - FALL)) << vo->gid() << " at " << x << ", " << y;
      ASSERT_EQ(shown(18, y), source(18, y)) << vo->gid() << " keeps the column after the strip, row " << y;
    }
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

TEST_F(WallsTest, APaperTheCatalogueLacksLeavesTheWallClear) {
  expectProblem("gone");
  givenSave();
  play();
  for (const auto& piece : piecesOf("gone")) EXPECT_TRUE(piece->visibleBounds().empty());
}

TEST_F(WallsTest, APieceIsSharedWhileAWallShowsItAndCutAgainAfter) {
  givenSave();
  play();
  // A paper that no wall of the house is covered with.
  std::string gid;
  for (const ItemVO* vo : Config::ITEMS().itemList()) {
    if (vo->subCate() == "wall" && vo->gid() != WallFactory::DEFAULT_WALL) gid = vo->gid();
  }
  const WallShape shape{.axis = Line::Axis::X, .pieces = 3};
  const auto firstPiece = [&](const Sprite& content) {
    return dynamic_cast<Bitmap&>(*content.children()[0]).picture();
  };
  // A weak reference, so that the test itself does not keep the piece alive; the pixels are copied
  // for comparison after it has gone.
  Weak<Picture> shown;
  std::vector<std::uint32_t> pixels;
  act([&] {
    const auto wall = WallFactory::getInstance().createWallContent(gid, shape);
    const auto another = WallFactory::getInstance().createWallContent(gid, shape);
    EXPECT_EQ(firstPiece(*wall), firstPiece(*another));
    shown = firstPiece(*wall);
    pixels.assign(shown->storedPixels().begin(), shown->storedPixels().end());
  });
  EXPECT_FALSE(shown) << "No wall shows the piece any more";
  act([&] {
    const auto wall = WallFactory::getInstance().createWallContent(gid, shape);
    EXPECT_TRUE(std::ranges::equal(firstPiece(*wall)->storedPixels(), pixels));
  });
}

}  // namespace
}  // namespace velmora
