/*
 * Checks that the saved user data survives two kinds of trouble: a game process killed while it
 * writes, and a disk that refuses writes. The first test starts a real process each round, watches
 * its folder through inotify and kills it after the write has begun, then compares the save with
 * what the watch saw. The second runs the game in the test itself behind a disk that can be told
 * to refuse and accept, and collects the notices shown on the way.
 */
#include <csignal>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "base/lang/Lang.h"
#include "platform/core/Random.h"
#include "platform/io/Files.h"
#include "shell/manager/GameDataManager.h"
#include "soak/Soak.h"
#include "support/HouseDriver.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"
#include "support/RefusingDisk.h"

namespace velmora::soak {
namespace {

/// Sees the writes of the user data begin and complete.
class SaveWatch {
 public:
  // IN_MOVED_TO reports the name that a file is renamed to, which is how the finished temporary
  // file is seen to take its place.
  explicit SaveWatch(const std::filesystem::path& folder) {
    inotify_add_watch(descriptor, folder.c_str(), IN_CREATE | IN_OPEN | IN_MOVED_TO);
  }
  ~SaveWatch() { close(descriptor); }

  void read(int waitMs) {
    pollfd source{.fd = descriptor, .events = POLLIN};
    alignas(inotify_event) std::array<char, 4096> buffer{};
    // Only the first poll waits for waitMs. The later ones use 0, so that what is already queued
    // is drained without waiting again.
    for (; poll(&source, 1, waitMs) > 0; waitMs = 0) {
      const auto size = ::read(descriptor, buffer.data(), buffer.size());
      for (const char* next = buffer.data(); next < buffer.data() + size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(next);
        const std::string_view name = event->len > 0 ? event->name : "";
        begun = begun || name == "UserData.json.tmp";
        completed = completed || (begun && name == "UserData.json" && (event->mask & IN_MOVED_TO) != 0);
        // Events vary in size, as the name follows the fixed part and len counts its padding too.
        next += sizeof(inotify_event) + event->len;
      }
    }
  }

  bool begun = false;
  bool completed = false;

 private:
  int descriptor = inotify_init1(IN_CLOEXEC);
};

struct KillTest : testing::TestWithParam<int>, HouseDriver {};
INSTANTIATE_TEST_SUITE_P(, KillTest, EACH_SHARE);

// Each run counts one login, and is killed in the write that it makes when asked to quit.
TEST_P(KillTest, TheSaveAlwaysLoadsAndHoldsEveryCompletedWrite) {
  givenShowpiece();
  play();
  quit();
  const Json items = saved()["items"];
  Random random(seedFor(GetParam()));
  const int total = countOf(8, 200);
  int cutShort = 0;
  for (int round = 0; round < total; ++round) {
    const int logins = json::toInt(saved()["user"]["loginTimes"]);
    const LoopbackServer server([](const auto&) { return LoopbackServer::Answer{.body = R"({"code": 0})"}; });
    Process game(Process::game(options.profile.dataDir, {"--server", server.url()}), Process::withoutDevices());
    game.await("the repair request and the login", [&] { return server.received().size() >= 2; });

    // The watch must stand before SIGTERM is sent, or the start of the write could be missed.
    SaveWatch watch(options.profile.folder());
    game.signal(SIGTERM);
    watch.read(0);
    while (!watch.begun) watch.read(1000);
    // About half the kills come at once, the others up to 799 microseconds later, so they land at
    // different points of the write.
    std::this_thread::sleep_for(std::chrono::microseconds(random.below(2) * random.below(800)));
    game.signal(SIGKILL);
    game.wait();
    // The events are queued for this process, so a rename made just before the kill can still be
    // read after it.
    watch.read(0);

    cutShort += watch.completed ? 0 : 1;
    ASSERT_EQ(saved()["items"].size(), items.size());
    // With 5 logins before, a completed write must hold at least 6, while one cut short may leave
    // 5.
    ASSERT_GE(json::toInt(saved()["user"]["loginTimes"]), logins + (watch.completed ? 1 : 0));
  }
  play();
  EXPECT_EQ(saved()["items"].size(), items.size());
  fmt::print("soak: {} kills, {} of them before the write was complete\n", total, cutShort);
}

struct FullDiskTest : HouseTest {
  FullDiskTest() {
    beforeLaunch = [disk = disk] { disk->install(); };
  }

  int noticesShown(const char* word) const {
    return static_cast<int>(std::ranges::count(shownNotices, Lang::getWord("popup", word)));
  }
  void readNotices() { std::ranges::copy(readMessages(), std::back_inserter(shownNotices)); }

  std::shared_ptr<RefusingDisk> disk = std::make_shared<RefusingDisk>();
  std::vector<std::string> shownNotices;
};

TEST_F(FullDiskTest, TellsThePlayerLosesNoEarlierSaveAndCatchesUpWhenThereIsRoomAgain) {
  givenSave();
  play();
  const Json before = saved();

  disk->refuse(std::errc::no_space_on_device);
  leaveAndReturn();
  readNotices();
  buy("1010", {10, 3});
  advanceMs(GameDataManager::RETRY_DELAY * 2);
  readNotices();
  EXPECT_EQ(noticesShown("save_error_full"), 1) << "once, and not at every write";
  EXPECT_EQ(storeFile("UserData")["UserData"], before) << "what was saved before stays";

  disk->accept();
  advanceMs(GameDataManager::RETRY_DELAY);
  readNotices();
  EXPECT_EQ(noticesShown("save_resumed"), 1);
  const Json after = saved();
  EXPECT_EQ(after["items"].size(), before["items"].size() + 1);
  EXPECT_EQ(after["user"]["coin"], before["user"]["coin"].get<int>() - 400);

  restart();
  EXPECT_EQ(player().coin(), before["user"]["coin"].get<int>() - 400);
  EXPECT_EQ(noticesShown("save_error_full"), 1);
}

}  // namespace
}  // namespace velmora::soak
