/*
 * Checks the on-screen trace console and the forwarding of usage tracking. The console tests type
 * a code on the keyboard, open the console through its icon and read the text field it fills. The
 * tracking test installs a factory whose trackers write to one shared journal, so the order of
 * calls across trackers can be compared.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/tracer/Tracer.h"
#include "base/tracer/TracerConsole.h"
#include "base/tracer/TracerCore.h"
#include "base/tracer/Tracking.h"
#include "platform/core/Clock.h"
#include "support/Driver.h"
#include "tests/base/Journal.h"

namespace velmora {
namespace {

struct TracerTest : testing::Test, Driver {
  TracerTest() { start(); }

  void spell(std::string_view word) {
    for (const char letter : word) key(static_cast<Key>(std::toupper(letter)));
  }

  TextField& openConsole() {
    Tracer::initialize(&stage(), {740, 200}).armOpenCode();
    // The opening code with its first letter doubled: a false start must not spoil the match.
    spell("yymtcuwimzu");
    tap(get<TracerConsoleIcon>());
    tap(get<TracerConsoleIcon>());
    return get<TextField>(&get<TracerConsoleBody>());
  }
};

TEST_F(TracerTest, TheConsoleIgnoresItsCodeUntilThatIsArmed) {
  Tracer::initialize(&stage());
  spell("ymtcuwimzu");
  EXPECT_EQ(Tracer::add("title"), Tracer::NO_ENTRY);
  EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(TracerTest, AnActiveConsoleShowsItsEntriesUntilItIsSwitchedOff) {
  const TextField& area = openConsole();
  Tracer::appendTo(Tracer::add("first", 0), {{"code", 1}}, false);
  Tracer::updateContent(Tracer::add("second", "old"), "new");
  Tracer::appendTo(7, "lost");
  Tracer::listenUncaughtError();
  // The problem has to be announced before the throw; the listener then turns the exception into
  // an entry of the console.
  expectProblem("boom");
  act([] { throw std::runtime_error("boom"); });
  spell("hcmliohflmy");
  Tracer::add("late");

  // The content 0 of the first entry leaves no trace, "new" has replaced "old", and the text for
  // the unknown entry 7 is dropped. "late" came after the closing code, which removes the icon but
  // leaves the text on the stage.
  EXPECT_EQ(area.text(), "+ first {\"code\":1}\n+ second\nnew\n + boom");
  EXPECT_NE(area.stage(), nullptr);
  EXPECT_EQ(find<TracerConsoleIcon>(), nullptr);
}

TEST_F(TracerTest, ALongLogIsFollowedUntilTheUserScrollsUp) {
  const TextField& area = openConsole();
  EXPECT_EQ(find<TracerScroller>(), nullptr);
  for (int line = 0; line < 40; ++line) Tracer::add("entry");
  EXPECT_EQ(area.scrollLine(), area.maxScrollLine());

  const Point thumb = get<TracerScroller>().globalBounds().center();
  drag(thumb, {thumb.x, 0});
  Tracer::add("entry");
  // Lines count from 1, so the view has stayed at the top although an entry was added.
  EXPECT_EQ(area.scrollLine(), 1);
}

struct NotingTracker : ITracker {
  NotingTracker(Journal& log, std::string id) : log(log), id(std::move(id)) {}
  void trackPageview(const std::string& page) override { log.note(id + ":" + page); }
  void trackEvent(const std::string& category, const std::string&, const std::string&, double value) override {
    log.note(fmt::format("{}:{}={}", id, category, value));
  }

  Journal& log;
  std::string id;
};

struct NotingFactory : ITrackerFactory {
  std::unique_ptr<ITracker> createTracker(DisplayObject*, const std::string& id) override {
    // Lets one tracker fail, to show that the others are still set up.
    if (id == "refused") throw std::runtime_error("no such account");
    return std::make_unique<NotingTracker>(log, id);
  }

  Journal log;
};

TEST_F(TracerTest, TrackingReachesOnlyTheTrackersThatCouldBeMade) {
  const auto factory = std::make_shared<NotingFactory>();
  Runtime::current().install<ITrackerFactory>(factory);
  Tracking::track("/early");
  Tracking::initialize(&stage(), "main", true, "vip", "refused");
  // Brings the clock to exactly 12,340 ms however long the start took; an event without a value
  // reports the elapsed seconds, here 12.34.
  advanceMs(12340 - service<Clock>().elapsedMs());
  Tracking::track("/a");
  Tracking::trackEvent("", "");
  Tracking::trackEvent("shop", "buy");
  // The call before initialize() and the event with empty names are missing, and the vip tracker
  // gets its names with a prefix.
  EXPECT_EQ(factory->log.take(), "main:/a vip:vip-/a main:shop=12.34 vip:vip-shop=12.34");
}

}  // namespace
}  // namespace velmora
