#include <gmock/gmock.h>

#include "base/lang/Lang.h"
#include "platform/io/Files.h"
#include "shell/account/AccountEvents.h"
#include "shell/manager/UserDataCheck.h"
#include "shell/messages/Messages.h"
#include "shell/player/Amounts.h"
#include "support/GameDriver.h"
#include "support/RefusingDisk.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

struct SavedDataTest : GameTest {
  fs::path file(const std::string& name) const { return options.profile.folder() / name; }
  Json storeIn(const std::string& name) const {
    return json::parse(readFile(file(name)).value_or("")).value_or(Json());
  }
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(options.profile.folder()))
      if (entry.path().extension() == ".unreadable") found.push_back(entry.path());
    return found;
  }
};

TEST_F(SavedDataTest, ASaveOfTheWrongShapeIsSetAsideAndTheOneBeforeLoaded) {
  const std::vector<std::pair<std::string, Edit>> damages = {
      {"no user data", [](Json& store) { store.erase("UserData"); }},
      {"user", [](Json& store) { store["UserData"]["user"] = "player"; }},
      {"items", [](Json& store) { store["UserData"]["items"] = Json::array(); }},
      {"houses", [](Json& store) { store["UserData"].erase("houses"); }},
      {"missions", [](Json& store) { store["UserData"]["missions"] = Json::object(); }},
      {"player id", [](Json& store) { store["UserData"]["user"].erase("uid"); }},
      {"player id", [](Json& store) { store["UserData"]["user"]["uid"] = ""; }},
      {"level", [](Json& store) { store["UserData"]["user"]["level"] = "x"; }},
      {"level", [](Json& store) { store["UserData"]["user"]["level"] = 0; }},
      {"level", [](Json& store) { store["UserData"]["user"]["level"] = 1e300; }},
      {"coin", [](Json& store) { store["UserData"]["user"]["coin"] = "abc"; }},
      {"range", [](Json& store) { store["UserData"]["user"]["coin"] = -5000; }},
  };
  givenSave([](Json& save) { save["user"].update({{"level", 12}, {"coin", 777}}); });
  play();
  const std::string uid = player().uid();
  quit();
  const auto good = readFile(file("UserData.json"));

  for (std::size_t round = 0; const auto& [problem, damage] : damages) {
    SCOPED_TRACE(problem);
    replaceFile(file("UserData.previous"), *good);
    Json damaged = storeIn("UserData.json");
    damage(damaged);
    replaceFile(file("UserData.json"), json::dump(damaged));
    play();
    EXPECT_EQ(std::tuple(player().uid(), player().level(), player().coin()), std::tuple(uid, 12, 777));
    EXPECT_THAT(analytics(), Contains(HasSubstr("[GameDataManager/load] UserData.json")));
    quit();
    ASSERT_EQ(setAside().size(), ++round);
    EXPECT_EQ(storeIn("UserData.previous")["UserData"]["user"]["level"], 12) << "the earlier file is kept";
    replaceFile(file("UserData.json"), *good);
  }
}

TEST_F(SavedDataTest, AmountsOutOfRangeAreBroughtIntoItWhenNoEarlierSaveIsSound) {
  givenSave([](Json& save) {
    save["user"].update({{"level", 3}, {"coin", -5000}, {"cash", 1e300}, {"homeValue", "-1"}, {"experience", 20}});
  });
  play();
  EXPECT_EQ(std::tuple(player().level(), player().coin(), player().cash(), player().homeValue(), player().experience()),
            std::tuple(3, 0, MAX_AMOUNT, 0, 20));
  EXPECT_THAT(analytics(), Contains(HasSubstr(R"("coin" was -5000, and is now 0)")));
  EXPECT_THAT(analytics(), Contains(HasSubstr(R"("homeValue" was "-1", and is now 0)")));
  EXPECT_TRUE(setAside().empty());
  EXPECT_EQ(saved()["user"]["cash"], MAX_AMOUNT);
}

TEST_F(SavedDataTest, UserDataFromTheServerIsBroughtIntoRangeToo) {
  play();
  Json other = saved();
  other["user"].update({{"coin", -1e300}, {"cash", 1e300}, {"homeValue", -7}, {"experience", 1e12}});
  act([&] { model<MessageBus>().dispatch(CommonMessage::REPLACE_USERDATA, make<ReplaceUserDataEvent>(other).get()); });
  settle();
  EXPECT_EQ(std::tuple(player().coin(), player().cash(), player().homeValue(), player().experience()),
            std::tuple(0, MAX_AMOUNT, 0, MAX_AMOUNT));
  EXPECT_EQ(saved()["user"]["coin"], 0);
}

TEST_F(SavedDataTest, ANewPlayerInAFolderThatMayNotBeWrittenIsToldWhy) {
  const auto disk = std::make_shared<RefusingDisk>();
  beforeLaunch = [disk] { disk->install(); };
  disk->refuse(std::errc::read_only_file_system);
  play();
  settle();
  EXPECT_NE(findText(Lang::getWord("popup", "save_error_locked")), nullptr);
  EXPECT_FALSE(fs::exists(file("UserData.json")));
}

}  // namespace
}  // namespace velmora
