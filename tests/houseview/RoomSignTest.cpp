#include "houseview/map/isomap/TileFactory.h"
#include "support/HouseDriver.h"
#include "ui/info/InfoPart.h"

namespace velmora {
namespace {

struct RoomSignTest : HouseTest, testing::WithParamInterface<std::pair<int, int>> {};
INSTANTIATE_TEST_SUITE_P(, RoomSignTest, testing::Values(std::pair(1280, 720), std::pair(800, 480)));

// The first view puts the dining room's sign under the menu button.
TEST_P(RoomSignTest, ASignShowsOnlyWhileItsBoardIsClearOfTheControls) {
  std::tie(options.width, options.height) = GetParam();
  givenSave();
  play();
  const auto under = [this](const RoomSign& sign) {
    const auto controls = model<InfoPart>().controlBounds();
    return std::ranges::any_of(controls, [&](const Rect& control) { return control.intersects(sign.boardOnScreen()); });
  };
  const auto check = [&](const char* view, int hiddenAtLeast) {
    int shown = 0;
    int hidden = 0;
    for (const RoomSign* sign : findAll<RoomSign>()) {
      EXPECT_EQ(sign->alpha(), under(*sign) ? 0 : 1) << view;
      shown +=
          sign->alpha() == 1 && sign->boardOnScreen().intersects({0, 0, 1.0 * options.width, 1.0 * options.height});
      hidden += sign->alpha() == 0;
    }
    EXPECT_GE(shown, 2) << view;
    EXPECT_GE(hidden, hiddenAtLeast) << view;
  };
  check("first view", options.width == 1280 ? 1 : 0);
  // Dragged so that other signs pass under the controls, and the first ones come out again.
  drag({options.width / 2.0, options.height / 2.0}, {options.width / 2.0 + 150, options.height / 2.0 - 120}, 6);
  settle();
  check("dragged", 1);
}

}  // namespace
}  // namespace velmora
