#include <fmt/format.h>

#include "missions/MissionsModel.h"
#include "support/ScreenTest.h"
#include "support/TutorialDriver.h"

namespace velmora {
namespace {

struct MissionScreens : ScreenTest {};
INSTANTIATE_TEST_SUITE_P(, MissionScreens, ScreenTest::LOCALES);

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
  drag({640, 600}, {640, 100});
  shoot("missions-list-middle");
  drag({640, 600}, {640, 0});
  drag({640, 600}, {640, 0});
  shoot("missions-list-end");
  act([&] { model<MissionsModel>().activatedList().front()->skipMission(); });
  tapNamed("CloseButton");
  shoot("missions-complete");
}

struct GuideScreens : testing::TestWithParam<const char*>, TutorialDriver {};
INSTANTIATE_TEST_SUITE_P(, GuideScreens, ScreenTest::LOCALES);

// On a narrow screen, where texts come closest to what they point at.
TEST_P(GuideScreens, EveryStep) {
  options.locale = GetParam();
  options.width = 960;
  options.height = 640;
  useStandInServer();
  onText = [&](const std::string& key) {
    settle();
    saveScreenshot("guide-" + key + "-" + options.locale);
  };
  play();
  playWholeTutorial();
}

// The job popups' arrows, and the find-friend page under its arrow, where texts stand nearest the arrows.
TEST_P(GuideScreens, ArrowsBesideTexts) {
  options.locale = GetParam();
  useStandInServer();
  for (const auto& size : {std::pair(1280, 720), std::pair(800, 480)}) {
    std::tie(options.width, options.height) = size;
    // A new player at each size.
    options.profile.name = fmt::format("p{}", size.first);
    onText = [&](const std::string& key) {
      if (key != "v2-4" && key != "v2-5" && key != "10-4") return;
      settle();
      saveScreenshot(fmt::format("guide-{}-{}x{}-{}", key, size.first, size.second, options.locale));
    };
    play();
    finishGuide(FRIEND_PANEL);
    quit();
  }
}

TEST_P(GuideScreens, QuickDelivery) {
  options.locale = GetParam();
  for (const auto& size : {std::pair(1280, 720), std::pair(800, 480)}) {
    std::tie(options.width, options.height) = size;
    play();
    followUntilText("1-7");
    tapNamed("ClockBigIcon");
    settle();
    saveScreenshot(fmt::format("guide-1-7-2-{}x{}-{}", size.first, size.second, options.locale));
    quit();
  }
}

}  // namespace
}  // namespace velmora
