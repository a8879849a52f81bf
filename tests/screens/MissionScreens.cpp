#include "missions/MissionsModel.h"
#include "support/ScreenTest.h"
#include "support/TutorialDriver.h"

namespace velmora {
namespace {

// The list holds the first "NEW" badges a player meets.
struct MissionScreens : ScreenTest {};
INSTANTIATE_TEST_SUITE_P(, MissionScreens, ScreenTest::LOCALES_AT_BOTH_SIZES, ScreenTest::nameOf);

TEST_P(MissionScreens, List) {
  givenShowpiece();
  givenSave([](Json& save) {
    save["user"].update({{"level", 6}, {"homeValue", 640}});
    for (Json& state : save["missions"]) {
      if (state["mid"] == 103) state.update({{"status", 1}, {"progress", {1, 1}}});
      for (const int pending : {151, 202, 211, 212, 221, 304}) {
        if (state["mid"] == pending) state["status"] = 0;
      }
    }
  });
  play();
  tapNamed("TaskIcon");
  shoot("missions-list");
  const double middle = options.width / 2.0;
  const Point low{middle, options.height * 5 / 6.0};
  drag(low, {middle, options.height / 7.0});
  shoot("missions-list-middle");
  drag(low, {middle, 0});
  drag(low, {middle, 0});
  shoot("missions-list-end");
  act([&] { model<MissionsModel>().activatedList().front()->skipMission(); });
  tapNamed("CloseButton");
  shoot("missions-complete");
}

// Every guide's text where it comes to rest, on the smallest screen, where texts come closest to what they point at,
// and on the usual one.
struct GuideScreens : ScreenTestOf<TutorialDriver> {};
INSTANTIATE_TEST_SUITE_P(, GuideScreens, GuideScreens::LOCALES_AT_BOTH_SIZES, GuideScreens::nameOf);

TEST_P(GuideScreens, EveryStep) {
  useStandInServer();
  onText = [&](const std::string& key) { shoot("guide-" + key); };
  play();
  playWholeTutorial();
  tapNamed("TaskIcon");
  shoot("missions-after-the-guides");
}

TEST_P(GuideScreens, QuickDelivery) {
  play();
  followUntilText("1-7");
  tapNamed("ClockBigIcon");
  shoot("guide-1-7-2");
}

}  // namespace
}  // namespace velmora
