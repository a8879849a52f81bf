#include <gmock/gmock.h>

#include "platform/io/Files.h"
#include "platform/io/Stores.h"
#include "support/Driver.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct StoresTest : testing::Test, Driver {
  StoresTest() { start(); }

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
    save(2);
    quit();
    replaceFile(file("json"), damage);
    start();
    EXPECT_EQ(store().data()["coins"], 1);
    save(1);
    EXPECT_EQ(readFile(options.profile.folder() / aside), damage);
  }
}

TEST_F(StoresTest, AFailedWriteKeepsTheOldFileAndIsReported) {
  save(1);
  int failures = 0;
  store().setFailureListener({UNOWNED, [&] { ++failures; }});
  fs::create_directory(file("json.tmp"));
  testing::internal::CaptureStderr();
  save(2);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Game.json cannot be written"));
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(readFile(file("json")), R"({"coins":1})");

  fs::remove(file("json.tmp"));
  restart();
  EXPECT_EQ(store().data()["coins"], 2);
}

}  // namespace
}  // namespace velmora
