// The real program in a real window, on a virtual display, with its own embedded server.
#include <csignal>
#include <optional>

#include "platform/io/Files.h"
#include "support/GameDriver.h"
#include "support/Process.h"

namespace velmora {
namespace {

struct WindowTest : GameTest {
  /// A virtual display of the usual size, for as long as the test runs; answers the environment that shows on it.
  std::vector<std::string> startDisplay() {
    const auto numberFile = options.profile.dataDir / "display";
    display.emplace(std::vector<std::string>{
        "sh", "-c", "exec Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>\"$0\"", numberFile});
    display->await("the display", [&] { return readFile(numberFile).value_or("").ends_with('\n'); });
    return {"DISPLAY=:" + std::to_string(std::stoi(*readFile(numberFile))), "SDL_AUDIODRIVER=dummy"};
  }

  /// The middle of a control, as the headless game lays it out for the same screen.
  std::vector<std::string> clickOn(std::string_view name) {
    const Point point = findNamed(name)->globalBounds().center();
    return {"xdotool", "mousemove", std::to_string(std::lround(point.x)), std::to_string(std::lround(point.y)),
            "click",   "1"};
  }

  std::optional<Process> display;
};

TEST_F(WindowTest, TheGameStartsAnswersAClickRefusesASecondStartAndClosesCleanly) {
  givenSave();
  play();
  const auto openShop = clickOn("ShopIcon");
  quit();
  const int logins = json::toInt(saved()["user"]["loginTimes"]);
  givenFlag("lastDailyRewardTime", std::time(nullptr));

  const auto environment = startDisplay();

  Process game(Process::game(options.profile.dataDir), environment);
  game.await("the start", [&] { return json::toInt(saved()["user"]["loginTimes"]) > logins; });
  game.await("the shop", [&] {
    Process(openShop, environment).wait();
    return std::ranges::count(analytics(), "click type:shop") > 0;
  });
  // The refusal waits in a message box for the player to close it; this second start has no display to show one on.
  std::vector<std::string> withoutDisplay = Process::withoutDevices();
  withoutDisplay.emplace_back("DISPLAY=");
  EXPECT_NE(Process(Process::game(options.profile.dataDir), withoutDisplay).wait(), 0);
  // With a display the refusal waits in its box, and either signal still ends it, as it ends a game.
  const std::vector<std::string> countWindows{"sh", "-c",
                                              R"sh([ "$(xwininfo -root -tree | grep -c '"Velmora":')" -ge 2 ])sh"};
  for (const int signal : {SIGTERM, SIGINT}) {
    Process refused(Process::game(options.profile.dataDir), environment);
    refused.await("the refusal", [&] { return Process(countWindows, environment).wait() == 0; });
    refused.signal(signal);
    EXPECT_TRUE(refused.endsWithin(std::chrono::seconds{10})) << "signal " << signal;
  }

  game.signal(SIGINT);
  EXPECT_EQ(game.wait(), 0);
  EXPECT_EQ(saved()["user"]["loginTimes"], logins + 1);
  EXPECT_NE(json::toText(saved()["user"]["ucode"]), "") << "The embedded server gave no friend code";
}

// The window's own message box would wait for a player to close it, and no player is here to.
TEST_F(WindowTest, BundlesThatCannotBeReadHoldNoStart) {
  givenSave();
  const int logins = json::toInt(saved()["user"]["loginTimes"]);
  editConfig([](Json&) {});
  for (const char* bundle : {"asset/item10.bundle", "asset/ui2.bundle"})
    ASSERT_FALSE(replaceFile(options.profile.contentDir / bundle, "no zip"));

  Process game(Process::game(options.profile.dataDir, {"--content", options.profile.contentDir}), startDisplay());
  game.await("the start", [&] { return json::toInt(saved()["user"]["loginTimes"]) > logins; });
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait(), 0);
}

}  // namespace
}  // namespace velmora
