#include "houseview/item/CareTip.h"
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

// The marks of things at the back of the house, of care or of a delivery to sign for, pass under the counters as the
// house is dragged up.
TEST_P(RoomSignTest, AMarkShowsOnlyWhileItIsClearOfTheControls) {
  std::tie(options.width, options.height) = GetParam();
  givenSave([](Json& save) {
    bool signs = false;
    for (auto& [id, item] : save["items"].items()) {
      (signs = !signs) ? item["deliveryStatus"] = 2 : item["careStatus"] = 1;
    }
  });
  play();
  std::map<std::string, std::pair<int, int>> shownAndHidden;
  const auto check = [&](const std::string& view) {
    // A care mark by its picture, since the bar beneath shows only while the care goes on.
    struct Mark {
      const DisplayObject* shown;
      Rect box;
      const char* kind;
    };
    std::vector<Mark> marks;
    for (const CareTip* mark : findAll<CareTip>())
      marks.push_back({mark, mark->children().front()->globalBounds(), "care"});
    for (const DisplayObject* object : shown()) {
      if (object->name() == "SignForIcon") marks.push_back({object, object->globalBounds(), "delivery"});
    }
    const auto controls = model<InfoPart>().controlBounds();
    const Rect screen{0, 0, 1.0 * options.width, 1.0 * options.height};
    for (const Mark& mark : marks) {
      const bool under =
          std::ranges::any_of(controls, [&](const Rect& control) { return control.intersects(mark.box); });
      EXPECT_EQ(mark.shown->alpha(), under ? 0 : 1) << view << " " << mark.kind;
      auto& [shown, hidden] = shownAndHidden[mark.kind];
      hidden += under;
      shown += !under && mark.box.intersects(screen);
    }
  };
  check("first view");
  for (int drag = 1; drag <= 3; ++drag) {
    this->drag({options.width / 2.0, options.height / 2.0}, {options.width / 2.0, options.height / 2.0 - 90}, 6);
    settle();
    check("dragged " + std::to_string(drag));
  }
  for (const auto& [kind, counts] : shownAndHidden) {
    EXPECT_GE(counts.first, 2) << kind;
    EXPECT_GE(counts.second, 1) << kind;
  }
  EXPECT_EQ(shownAndHidden.size(), 2U);
}

}  // namespace
}  // namespace velmora
