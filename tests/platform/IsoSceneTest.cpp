/*
 * Checks how isometric boxes are put in drawing order and how points travel between screen and
 * scene. The first tests give bare boxes to the sort; the others build a view on the driver's
 * stage and go through its scene, sprites and zoom. The sort returns indices into its input, the
 * rearmost box first, and a pairwise comparison serves as the measure of a right order.
 */
#include <gmock/gmock.h>

#include "platform/core/Random.h"
#include "platform/iso/IsoView.h"
#include "support/Driver.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Turns a corner and a size into two opposite corners: {560, 0, 0} with size {32, 32, 64} reaches
// to {592, 32, 64}.
IsoBox boxAt(IsoPoint min, IsoPoint size) { return {min, {min.x + size.x, min.y + size.y, min.z + size.z}}; }

TEST(DepthSortTest, OrdersByBoxesRatherThanByCentresOrCorners) {
  struct Case {
    const char* name;
    IsoBox back;
    IsoBox front;
  };
  // In the first case the wall's centre is at x 300, y 8 and the chair's at x 16, y 32. Their
  // sums, 308 and 48, would put the wall in front, yet the wall ends at y 16, just where the chair
  // begins. In the last case the boxes overlap, by 4 in y, and an order is still expected.
  const Case cases[] = {
      {"chair at the near end of a long wall", boxAt({0, 0, 0}, {600, 16, 256}), boxAt({0, 16, 0}, {32, 32, 64})},
      {"chair behind the far end of a long wall", boxAt({560, 0, 0}, {32, 32, 64}), boxAt({0, 32, 0}, {600, 16, 256})},
      {"stool on a rug's rear corner", boxAt({16, 16, -1}, {200, 200, 0}), boxAt({0, 0, 0}, {32, 32, 32})},
      {"cup on a table's rear corner", boxAt({0, 0, 0}, {160, 96, 64}), boxAt({0, 0, 64}, {16, 16, 16})},
      {"figure brushing a sofa's back", boxAt({50, -28, 0}, {32, 32, 160}), boxAt({0, 0, 0}, {192, 80, 80})},
  };
  for (const Case& each : cases) {
    // Each pair is sorted both ways round, so a sort that merely kept its input order would fail
    // one of the two.
    EXPECT_THAT(depthSort(std::vector{each.back, each.front}), ElementsAre(0, 1)) << each.name;
    EXPECT_THAT(depthSort(std::vector{each.front, each.back}), ElementsAre(1, 0)) << each.name;
  }
}

TEST(DepthSortTest, KeepsUnrelatedBoxesInOrderAndSurvivesACycle) {
  const IsoBox same = boxAt({0, 0, 0}, {16, 16, 16});
  EXPECT_THAT(depthSort(std::vector{boxAt({900, 0, 0}, {16, 16, 16}), same, same}), ElementsAre(0, 1, 2));

  // The first box ends at y 64 where the second begins, the second at z 32 where the third begins,
  // and the third at x 32 where the first begins. No order satisfies all three, so the sort need
  // only return each index once.
  const std::vector cycle{boxAt({32, 0, 0}, {32, 64, 64}), boxAt({0, 64, 0}, {64, 32, 32}),
                          boxAt({0, 0, 32}, {32, 96, 32})};
  ASSERT_EQ(compareDepth(cycle[0], cycle[1]), DepthOrder::BEHIND);
  ASSERT_EQ(compareDepth(cycle[1], cycle[2]), DepthOrder::BEHIND);
  ASSERT_EQ(compareDepth(cycle[2], cycle[0]), DepthOrder::BEHIND);
  EXPECT_THAT(depthSort(cycle), testing::UnorderedElementsAre(0, 1, 2));
}

struct IsoSceneTest : testing::Test, Driver {
  IsoSceneTest() {
    start();
    // The pointer shares no ownership; the view lives on through the stage it was added to.
    view = stage().addNew<IsoView>(1137, 640).get();
  }

  IsoView* view = nullptr;
};

TEST_F(IsoSceneTest, StaysInOrderWhileSpritesMoveOneByOne) {
  // The fixed seed makes a failing step repeatable.
  Random random(3);
  std::vector<IsoSprite*> sprites;
  for (int index = 0; index < 64; ++index) {
    const auto sprite = make<IsoSprite>();
    // Eight sprites to a row: index 10 gives row 1, column 2 and so the position {96, 48}. At 48
    // apart and 32 wide, they leave gaps of 16.
    const auto [row, column] = std::div(index, 8);
    sprite->setIsoPosition({column * 48.0, row * 48.0, 0});
    sprite->setIsoSize({32, 32, 16.0 + random.below(150)});
    view->scene()->add(sprite.get());
    sprites.push_back(sprite.get());
  }
  IsoSprite& walker = *sprites.back();
  walker.setIsoSize({16, 16, 160});
  for (int step = 0; step < 100; ++step) {
    // The x values run from 32 to 320 in steps of 48, the start of a gap between columns. At 16
    // wide the walker just fits, so it passes the others without ever overlapping one.
    walker.setIsoPosition({random.below(7) * 48.0 + 32, 1.0 * random.below(380), 0});
    // Putting a random sprite last in the list of 64 disturbs the order that the next rendering
    // has to restore.
    view->scene()->setIndex(sprites[random.below(64)], 63);
    view->scene()->render();
    for (const IsoSprite* one : sprites) {
      for (const IsoSprite* other : sprites) {
        ASSERT_FALSE(compareDepth(one->box(), other->box()) == DepthOrder::BEHIND && one->depth() > other->depth());
      }
    }
  }
  EXPECT_EQ(walker.position(), project(walker.isoPosition()));
}

TEST_F(IsoSceneTest, ScreenAndIsoRoundTripsLoseNoCell) {
  view->setScale(1.125);
  for (const double zoom : {0.5, 0.729, 1.0, 1.1, 1.2}) {
    view->setZoom(zoom);
    view->panBy({123.456, -77.7});
    for (int cell = 0; cell < 200; ++cell) {
      // Cell 30 gives {480, 1280}, as 210 % 130 is 80; the corners are thus scattered instead of
      // lying on one line.
      const IsoPoint corner{cell * 16.0, (cell * 7 % 130) * 16.0, 0};
      ASSERT_EQ(view->localToIso(view->globalToLocal(view->isoToScreen(corner))), corner);
    }
  }
}

}  // namespace
}  // namespace velmora
