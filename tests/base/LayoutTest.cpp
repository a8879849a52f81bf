/*
 * Lays out plain boxes and compares their coordinates, written as one line of "x,y" pairs, with
 * values worked out by hand. The layout groups come first: single lines, lines that change after
 * being laid out, and rows that wrap. The helpers for fitting, placing, effects, pools and lists
 * follow. The boxes go into a container that is never put on the stage.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/layout/HMultiLineLayout.h"
#include "base/utils/ArrayUtil.h"
#include "base/utils/ColorFilter.h"
#include "base/utils/DisplayEffectUtil.h"
#include "base/utils/DisplayUtil.h"
#include "base/utils/DrawUtil.h"
#include "base/utils/ObjectPool.h"
#include "support/Driver.h"

namespace velmora {
namespace {

using enum Aligns;

Ref<Shape> box(double width, double height) { return DrawUtil::createAndFillRect(0, width, height); }

std::string placesOf(const LayoutGroupBase& group) {
  std::vector<std::string> places;
  for (const DisplayObject* object : group.targets()) places.push_back(fmt::format("{},{}", object->x(), object->y()));
  return fmt::format("{}", fmt::join(places, " "));
}

struct LayoutTest : testing::Test, Driver {
  LayoutTest() { start(); }

  Ref<Sprite> container = make<Sprite>();
};

// The boxes are 20 and 30 wide with a gap of 5 by default, 55 in all. Centred in 100 from x = 10,
// the row starts at 10 + 45 / 2 = 32.5. RIGHT and BOTTOM_LEFT build from the far edge inwards, so
// the first box is the outermost: at 90 in the row, with the second at 55.
TEST_F(LayoutTest, LinesPlaceTheirElementsByAlignment) {
  const std::tuple<Aligns, std::string_view, std::string_view> cases[] = {
      {TOP_LEFT, "10,20 35,20", "10,20 10,35"},       {TOP, "32.5,20 57.5,20", "50,20 45,35"},
      {CENTER, "32.5,65 57.5,60", "50,52.5 45,67.5"}, {RIGHT, "90,65 55,60", "90,52.5 80,67.5"},
      {BOTTOM_LEFT, "10,110 35,100", "10,110 10,85"},
  };
  for (const auto& [align, inRow, inColumn] : cases) {
    const LayoutOptions area{.x = 10, .y = 20, .width = 100, .height = 100, .align = align};
    const auto laidOut = [](LayoutGroupBase&& line) {
      line.add(box(20, 10), box(30, 20));
      line.layout();
      return placesOf(line);
    };
    EXPECT_EQ(laidOut(HLineLayout(container.get(), area)), inRow);
    EXPECT_EQ(laidOut(VLineLayout(container.get(), area)), inColumn);
  }
}

// The first layout() fixes the size at 20 by 10, and later changes are placed at once within it.
// The second box makes the content 50 wide, so it starts at (20 - 50) / 2 = -15.
TEST_F(LayoutTest, ALaidOutLineFollowsChangesButKeepsTheSizeItComputed) {
  HLineLayout row(container.get(), {.align = CENTER, .horizontalGap = 10});
  const auto first = box(20, 10);
  // Adding the same object twice counts once.
  row.add(first, first);
  row.layout();
  row.add(box(20, 30));
  EXPECT_EQ(placesOf(row), "-15,0 15,-10");
  // A width of 0 has the size computed afresh, now 50. After the removal below, the remaining box
  // is centred in that: (50 - 20) / 2 = 15.
  row.setWidth(0);
  row.setY(10);
  EXPECT_EQ(placesOf(row), "0,10 30,0");
  row.remove(first);
  EXPECT_EQ(placesOf(row), "15,0");
  // Removing an object from the layout leaves it in the container.
  EXPECT_EQ(container->numChildren(), 2);
}

TEST_F(LayoutTest, WithBoundsALinePlacesWhatIsDrawnRatherThanTheOrigin) {
  HLineLayout row(container.get(), {.useBounds = true});
  // This box is drawn from -10,-10, so its origin has to go to 10,10 for the drawing to start at
  // 0,0.
  row.add(DrawUtil::createAndFillRect(0, 20, 20, 1, -10, -10), box(10, 10));
  row.layout();
  EXPECT_EQ(placesOf(row), "10,10 25,0");
  row.setUseBounds(false);
  EXPECT_EQ(placesOf(row), "0,0 25,0");
}

// 50 + 5 + 50 fills the 105 exactly and stays in one row; one more box wraps. A box wider than the
// grid gets a row to itself. Rows are 20 high with a gap of 5, hence the steps of 25.
TEST_F(LayoutTest, RowsWrapOnlyPastTheWidth) {
  HMultiLineLayout grid(container.get(), 20, {.width = 105, .height = 100});
  grid.add(std::vector{box(200, 10), box(50, 10), box(50, 10), box(1, 10)});
  grid.layout();
  EXPECT_EQ(placesOf(grid), "0,0 0,25 55,25 0,50");
  // From RIGHT the rows take only the vertical centring: the lowest row spans 80 to 100, so its
  // box of 10 stands at 85. The grid's own alignment decides the side and stacks the rows upwards.
  grid.setLineAlign(RIGHT);
  grid.setAlign(BOTTOM_LEFT);
  EXPECT_EQ(placesOf(grid), "0,85 0,60 55,60 0,35");
  EXPECT_EQ(grid.lines().size(), 3);
}

// A height of -1 takes the limit of the width, so 50 by 400 shrinks to 12.5 by 100. Smaller
// objects grow only when forced, and an empty one stays at 0 by 0.
TEST_F(LayoutTest, ObjectsAreFittedAndPlacedByTheirPoints) {
  const std::tuple<Point, bool, Point> fittings[] = {
      {{200, 50}, false, {100, 25}},   {{40, 30}, false, {40, 30}}, {{40, 30}, true, {100, 75}},
      {{50, 400}, false, {12.5, 100}}, {{0, 0}, true, {0, 0}},
  };
  for (const auto& [size, force, fitted] : fittings) {
    const auto object = box(size.x, size.y);
    DisplayUtil::restrain(object.get(), 100, -1, force);
    EXPECT_EQ((Point{object->width(), object->height()}), fitted);
  }

  const auto reference = box(100, 50);
  const auto beneath = box(40, 10);
  DisplayUtil::add(reference.get(), container.get(), 110, 70, BOTTOM_RIGHT);
  // The reference spans 10,20 to 110,70, so the middle of its bottom edge is 60,70. With the
  // offset of 10 the upper middle of the other box goes to 60,80, and its corner to 40,80.
  DisplayUtil::addTogether(beneath.get(), reference.get(), 0, 10, TOP, BOTTOM);
  EXPECT_EQ(beneath->position(), (Point{40, 80}));
  EXPECT_EQ(beneath->parent(), container);
  container->setScale(2);
  EXPECT_EQ(DisplayUtil::getRelativePosition(reference.get(), TOP_LEFT, 10), (Point{-8, 12}));
  // Both the place and the distance grow with the container's scale: 60,70 becomes 120,140, and
  // the 10 becomes 20.
  EXPECT_EQ(DisplayUtil::getRelativePosition(reference.get(), BOTTOM, 10), (Point{120, 160}));
}

TEST_F(LayoutTest, EffectsReplaceEachOtherExceptTheGreyFilter) {
  DisplayEffectUtil::light(container.get(), 0.5);
  DisplayEffectUtil::dark(container.get(), 0.35);
  // The darkening replaces the lightening instead of adding to it: 0.35 of 255 is 89, taken from
  // each colour.
  EXPECT_EQ(container->colorTransform(), (ColorTransform{1, 1, 1, 1, -89, -89, -89, 0}));
  DisplayEffectUtil::lineOut(container.get());
  DisplayEffectUtil::addDisableFilter(container.get());
  DisplayEffectUtil::addDisableFilter(container.get());
  EXPECT_EQ(container->filters(),
            (std::vector<Filter>{DropShadowFilter{.distance = 0, .angle = 0, .strength = 12}, ColorFilter::GREY}));
  DisplayEffectUtil::filterShadow(container.get(), 0, 0, true);
  EXPECT_TRUE(container->filters().empty());
}

TEST_F(LayoutTest, PoolsAndListsKeepTheirOrder) {
  ObjectPool<Shape> pool(make<Shape>);
  const auto bottom = container->addNew<Shape>();
  auto top = container->addNew<Shape>();
  DisplayUtil::removeChildrenToPool(container.get(), pool);
  // The pool already holds this shape and must not take it twice, or the second pop would return
  // it again. An empty pool makes a new shape.
  pool.add(top.get());
  EXPECT_EQ(pool.pop(), top);
  EXPECT_EQ(pool.pop(), bottom);
  EXPECT_TRUE(pool.pop());

  std::vector list{3, 1, 3, 2, 1};
  // The list itself keeps its order, as the result below relies on it: removing 3 takes only the
  // first one, and of equal values the earliest stays.
  EXPECT_TRUE(std::ranges::is_permutation(ArrayUtil::randomize(list), list));
  ArrayUtil::remove(3, list);
  ArrayUtil::removeDuplicates(list);
  EXPECT_EQ(list, (std::vector{1, 3, 2}));
  // An index past the end gives the last element.
  EXPECT_EQ(ArrayUtil::getByIndexIn(list, 7), 2);
  EXPECT_EQ(ArrayUtil::randomeElement(std::vector<int>()), std::nullopt);
}

}  // namespace
}  // namespace velmora
