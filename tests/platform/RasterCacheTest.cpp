#include <gmock/gmock.h>

#include "platform/core/Runtime.h"
#include "platform/display/RasterCache.h"

namespace velmora {
namespace {

// Drawing by drawing, as a zoom goes: the house's picture changes its scale while a panel shows the same picture at a
// scale of its own.
struct RasterCacheTest : testing::Test {
  /// Whether the raster had to be made.
  bool show(int content, int scale) {
    bool made = false;
    cache.fetch(RasterKey().with(content, scale),
                {.content = RasterKey().with(content), .scale = RasterKey().with(scale)}, [&] {
                  made = true;
                  return Raster({0, 0, 4, 4});
                });
    return made;
  }

  const Runtime runtime;
  RasterCache cache;
};

TEST_F(RasterCacheTest, ANewScaleReplacesTheScalesThatTheDrawingHasNotShown) {
  constexpr int PICTURE = 1;
  constexpr int OTHER_PICTURE = 2;
  constexpr int PANEL = 10;
  EXPECT_TRUE(show(PICTURE, PANEL));
  EXPECT_TRUE(show(PICTURE, 1));
  EXPECT_TRUE(show(OTHER_PICTURE, 1));
  cache.trim();

  // The house's last scale goes as the next is made; the panel's, already shown, stays, and so does the other
  // picture's, which no new scale replaces.
  EXPECT_FALSE(show(PICTURE, PANEL));
  EXPECT_TRUE(show(PICTURE, 2));
  cache.trim();
  EXPECT_FALSE(show(PICTURE, 2));
  EXPECT_FALSE(show(PICTURE, PANEL));
  EXPECT_FALSE(show(OTHER_PICTURE, 1));
  cache.trim();

  // Shown only after the new scale has been made, the panel's has gone with the house's last, and is made again once.
  EXPECT_TRUE(show(PICTURE, 1));
  EXPECT_TRUE(show(PICTURE, PANEL));
  cache.trim();
  // Scales shown in every drawing stay, whichever comes first.
  for (int drawing = 0; drawing < 3; ++drawing) {
    EXPECT_FALSE(show(PICTURE, PANEL));
    EXPECT_FALSE(show(PICTURE, 1));
    cache.trim();
  }
  EXPECT_TRUE(show(PICTURE, 2));
}

}  // namespace
}  // namespace velmora
