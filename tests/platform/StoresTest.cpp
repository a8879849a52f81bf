/*
 * Checks how a store keeps its data on disk through repeated flushes, a crash, damaged files and a
 * failed write. The tests change the store while the program runs, and read or replace its files
 * in the profile folder directly. The latest data lies in the json file and the data of the write
 * before it in the previous file, which loading falls back on. Files are damaged between quit()
 * and start(), so that the next opening meets them.
 */
#include <optional>

#include <gmock/gmock.h>

#include "platform/io/Files.h"
#include "platform/io/Stores.h"
#include "support/Driver.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct StoresTest : testing::Test, Driver {
  StoresTest() { start(); }

  // Looked up anew on each call, so that it also serves after a test has stopped and started the
  // program.
  static Store& store() { return service<Stores>().open("Game"); }
  fs::path file(const std::string& extension) const { return options.profile.folder() / ("Game." + extension); }

  void save(int coins) {
    act([coins] {
      store().data()["coins"] = coins;
      store().flush();
    });
  }
};

TEST_F(StoresTest, TheFlushesOfOneEventBecomeOneWriteThatSurvivesACrash) {
  save(1);
  act([this] {
    save(2);
    save(3);
    EXPECT_EQ(readFile(file("json")), R"({"coins":1})");
  });
  // Had each flush written by itself, 2 would have become the previous content. It is still 1, so
  // the flushes of 2 and 3 made one write when the outer act() ended.
  EXPECT_EQ(readFile(file("previous")), R"({"coins":1})");
  kill();
  start();
  EXPECT_EQ(store().data()["coins"], 3);
}

TEST_F(StoresTest, AnUnreadableFileIsSetAsideAndThePreviousOneLoaded) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"coins":)", "Game.unreadable"}, {"[2]", "Game-2.unreadable"}, {"", "Game-3.unreadable"}};
  save(1);
  for (const auto& [damage, aside] : cases) {
    // Puts 1 back into the previous file, so that each round has the same content to fall back on.
    save(2);
    quit();
    replaceFile(file("json"), damage);
    start();
    EXPECT_EQ(store().data()["coins"], 1);
    save(1);
    EXPECT_EQ(readFile(options.profile.folder() / aside), damage);
  }
}

TEST_F(StoresTest, TheBestFileIsLoadedAndNoneThatCouldBeUsedIsThrownAway) {
  // Coins are repaired when negative, and a file without them cannot be used.
  const StoreCheck check = [](Json& data) -> StoreReading {
    if (!data.contains("coins")) return {.unusable = "has no coins"};
    if (data["coins"].get<int>() >= 0) return {};
    data["coins"] = 0;
    return {.repairs = {"coins were negative"}};
  };
  struct Case {
    std::optional<std::string> current, previous;
    int loaded;
    StoreRecovery recovery;
    /// The files set aside as unusable, and those kept as they were because they were loaded with repairs.
    std::size_t setAside, keptAsTheyWere;
  };
  using enum StoreRecovery;
  // A sound file wins over one that needs repairs, even if it is the older: with -5 now and 4
  // before, 4 is loaded and the -5 set aside. If both need repairs, the current one is taken.
  const Case cases[] = {
      {R"({"coins":3})", R"({"coins":-7})", 3, NONE, 0, 0},
      {R"({"coins":-5})", R"({"coins":4})", 4, EARLIER_BROUGHT_BACK, 1, 0},
      {R"({"coins":-5})", std::nullopt, 0, READ_WITH_REPAIRS, 0, 1},
      {R"({"coins":-5})", R"({})", 0, READ_WITH_REPAIRS, 1, 1},
      {R"({"coins":-5})", R"({"coins":-7})", 0, READ_WITH_REPAIRS, 0, 1},
      {R"({})", R"({"coins":-5})", 0, EARLIER_BROUGHT_BACK, 1, 1},
      {std::nullopt, R"({"coins":4})", 4, NONE, 0, 0},
      {R"({})", std::nullopt, -1, NONE_USABLE, 1, 0},
      {R"({})", R"({})", -1, NONE_USABLE, 2, 0},
      {std::nullopt, std::nullopt, -1, NONE, 0, 0},
  };
  // The fixture has already started the program, and each case lays out its files before a start
  // of its own.
  quit();
  const auto count = [&](const char* extension) {
    return static_cast<std::size_t>(
        std::ranges::count_if(fs::directory_iterator(options.profile.folder()),
                              [&](const auto& entry) { return entry.path().extension() == extension; }));
  };
  for (const auto& [current, previous, loaded, recovery, setAside, keptAsTheyWere] : cases) {
    SCOPED_TRACE(current.value_or("none") + " " + previous.value_or("none"));
    fs::remove_all(options.profile.folder());
    fs::create_directories(options.profile.folder());
    for (const auto& [bytes, extension] : {std::pair(current, "json"), std::pair(previous, "previous")})
      if (bytes) replaceFile(file(extension), *bytes);
    start();
    Store* opened = nullptr;
    act([&] { opened = &service<Stores>().open("Game", check); });
    // The fallback of -1 marks data without coins, as the check turns negative coins into 0.
    EXPECT_EQ(json::toInt(opened->data()["coins"], -1), loaded);
    EXPECT_EQ(opened->recovery(), recovery);
    EXPECT_EQ(count(".unreadable"), setAside);
    EXPECT_EQ(count(".damaged"), keptAsTheyWere);
    if (keptAsTheyWere > 0) {
      const auto kept = readFile(file("damaged"));
      EXPECT_TRUE(kept == current || kept == previous) << "the file as it was";
    }
    quit();
  }
}

TEST_F(StoresTest, AFailedWriteKeepsTheOldFileAndIsReported) {
  save(1);
  int failures = 0;
  store().setFailureListener({UNOWNED, [&] { ++failures; }});
  // A directory in the place of the temporary file makes the write fail before the json file is
  // touched.
  fs::create_directory(file("json.tmp"));
  testing::internal::CaptureStderr();
  save(2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Game.json cannot be written"));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(readFile(file("json")), R"({"coins":1})");

  fs::remove(file("json.tmp"));
  // The 2 has so far failed to reach the json file, so finding it after the restart shows that it
  // was not lost with the failed write.
  restart();
  EXPECT_EQ(store().data()["coins"], 2);
}

}  // namespace
}  // namespace velmora
