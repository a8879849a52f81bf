#include <set>

#include <gmock/gmock.h>

#include "base/lang/Lang.h"
#include "house/items/ItemsModel.h"
#include "house/rooms/WorldModel.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "shell/account/AccountEvents.h"
#include "shell/account/AccountPopups.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/UserDataCheck.h"
#include "shell/messages/Messages.h"
#include "shell/player/Amounts.h"
#include "support/GameDriver.h"
#include "support/RefusingDisk.h"
#include "support/TutorialDriver.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

/// Writes as the game's disk does, and keeps, after each step of each write, the files of the folder as a kill at that
/// moment leaves them.
class SnapshotDisk final : public DataDisk, public std::enable_shared_from_this<SnapshotDisk> {
 public:
  struct Snapshot {
    std::string step;
    std::map<std::string, std::string> files;
  };

  std::error_code replace(const fs::path& file, std::string_view bytes, const fs::path& previous) override {
    return replaceFile(file, bytes, previous, [&](std::string_view step) {
      Snapshot& taken = snapshots.emplace_back(Snapshot{.step = std::string(step)});
      for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        if (entry.is_regular_file()) taken.files[entry.path().filename().string()] = *readFile(entry.path());
      }
    });
  }

  void install() { Runtime::current().install<DataDisk>(shared_from_this()); }

  std::vector<Snapshot> snapshots;
};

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

TEST_F(SavedDataTest, ASaveThatWouldLoseAnythingIsSetAsideAndTheOneBeforeLoaded) {
  const auto userData = [](Json& store) -> Json& { return store["UserData"]; };
  const auto items = [&](Json& store) -> Json& { return userData(store)["items"]; };
  const auto house = [&](Json& store) -> Json& { return userData(store)["houses"]["beijing"]; };
  const auto rooms = [&](Json& store) -> Json& { return house(store)["rooms"]; };
  const std::vector<std::pair<std::string, Edit>> damages = {
      {"no user data", [](Json& store) { store.erase("UserData"); }},
      {"user", [&](Json& store) { userData(store)["user"] = "player"; }},
      {"items", [&](Json& store) { items(store) = Json::array(); }},
      {"items", [&](Json& store) { items(store) = Json::object(); }},
      {"items",
       [&](Json& store) {
         items(store) = {{"x", 1}, {"y", {2}}};
       }},
      {"item emptied", [&](Json& store) { items(store)["4"] = Json::object(); }},
      {"item of another kind", [&](Json& store) { items(store)["4"] = "file:///etc/passwd"; }},
      {"item under no id", [&](Json& store) { items(store)["9999999999999"] = items(store)["4"]; }},
      {"item field", [&](Json& store) { items(store)["4"]["x"] = Json::array({2}); }},
      {"item status", [&](Json& store) { items(store)["4"]["o"] = 77; }},
      {"wall", [&](Json& store) { items(store)["2"]["wallData"] = Json::parse("[{}, {}]"); }},
      {"wall", [&](Json& store) { items(store)["2"]["wallData"] = "5|5|9|9|1"; }},
      {"houses", [&](Json& store) { userData(store).erase("houses"); }},
      {"house key",
       [&](Json& store) {
         userData(store)["houses"] = {{"beijinf", house(store)}};
       }},
      {"house kind", [&](Json& store) { house(store) = 5; }},
      {"house kind", [&](Json& store) { house(store) = Json::object(); }},
      {"rooms kind", [&](Json& store) { rooms(store) = Json::array(); }},
      {"rooms kind", [&](Json& store) { rooms(store) = Json::object(); }},
      {"room removed", [&](Json& store) { rooms(store).erase("r5"); }},
      {"room of another kind", [&](Json& store) { rooms(store)["r3"] = Json::array(); }},
      {"room status", [&](Json& store) { rooms(store)["r3"]["status"] = 9; }},
      {"room floor", [&](Json& store) { rooms(store)["r2"]["tile"] = Json::object(); }},
      {"room unknown", [&](Json& store) { rooms(store)["r99"] = rooms(store)["r1"]; }},
      {"missions", [&](Json& store) { userData(store)["missions"] = Json::object(); }},
      {"mission",
       [&](Json& store) {
         userData(store)["missions"] = {{{"mid", "r1"}, {"status", 2}}};
       }},
      {"mission", [&](Json& store) { userData(store)["missions"] = {"x"}; }},
      {"residents", [&](Json& store) { userData(store)["residents"]["r2"] = 3; }},
      {"residents", [&](Json& store) { userData(store)["residents"]["r2"]["imageOn"] = "mia"; }},
      {"friends",
       [&](Json& store) {
         userData(store)["friends"] = {{"nativeData", 5}};
       }},
      {"player id", [&](Json& store) { userData(store)["user"].erase("uid"); }},
      {"player id", [&](Json& store) { userData(store)["user"]["uid"] = ""; }},
      {"level", [&](Json& store) { userData(store)["user"]["level"] = "x"; }},
      {"level", [&](Json& store) { userData(store)["user"]["level"] = 0; }},
      {"level", [&](Json& store) { userData(store)["user"]["level"] = 1e300; }},
      {"coin", [&](Json& store) { userData(store)["user"]["coin"] = "abc"; }},
      {"range", [&](Json& store) { userData(store)["user"]["coin"] = -5000; }},
  };
  givenSave([](Json& save) {
    save["user"].update({{"level", 12}, {"coin", 777}});
    save["houses"]["beijing"]["rooms"]["r2"]["tile"] = "5022";
    save["houses"]["beijing"]["rooms"]["r3"] = {
        {"status", 2}, {"tile", nullptr}, {"createTime", START_TIME}, {"buildIndex", 2}};
    save["missions"] = {{{"mid", 1}, {"status", 2}}};
  });
  play();
  const std::string uid = player().uid();
  const Json goodItems = model<ItemsModel>().encode();
  const Json goodHouses = model<WorldModel>().encode();
  ASSERT_EQ(goodHouses["beijing"]["rooms"]["r3"]["status"], 2);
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
    EXPECT_EQ(model<ItemsModel>().encode(), goodItems);
    EXPECT_EQ(model<WorldModel>().encode(), goodHouses);
    EXPECT_THAT(analytics(), Contains(HasSubstr("[GameDataManager/load] UserData.json")));
    EXPECT_NE(findText(Lang::getWord("popup", "save_restored")), nullptr) << "the player is told";
    quit();
    ASSERT_EQ(setAside().size(), ++round);
    EXPECT_EQ(storeIn("UserData.previous")["UserData"]["user"]["level"], 12) << "the earlier file is kept";
    replaceFile(file("UserData.json"), *good);
  }
  play();
  EXPECT_EQ(findText(Lang::getWord("popup", "save_restored")), nullptr) << "once, and not at each start";
}

TEST_F(SavedDataTest, WhenBothSavesAreDamagedBothAreKeptAsideAndTheServersCopyIsOffered) {
  givenSave([](Json& save) { save["user"]["level"] = 12; });
  play();
  quit();
  const auto good = storeIn("UserData.json");
  std::vector<std::string> kept;
  for (int round = 0; round < 2; ++round) {
    Json current = good;
    current["UserData"]["items"] = Json::object();
    Json earlier = good;
    earlier["UserData"]["houses"] = 5;
    replaceFile(file("UserData.json"), json::dump(current));
    replaceFile(file("UserData.previous"), json::dump(earlier));
    kept.insert(kept.end(), {json::dump(current), json::dump(earlier)});
    reply(CallName::LOGIN, {{"status", 0}, {"user", {{"level", 12}}}});
    play();
    EXPECT_NE(findText(Lang::getWord("popup", "save_both_damaged")), nullptr);
    EXPECT_NE(find<RecoverDataPopup>(), nullptr);
    quit();
  }
  std::vector<std::string> aside;
  for (const auto& path : setAside()) aside.push_back(*readFile(path));
  EXPECT_THAT(aside, testing::UnorderedElementsAreArray(kept)) << "no damaged file is overwritten";
}

TEST_F(SavedDataTest, AKillAfterAnyStepOfASaveLeavesAWholeSaveAndAWholeBackup) {
  const auto disk = std::make_shared<SnapshotDisk>();
  givenSave([](Json& save) { save["user"].update({{"level", 5}, {"coin", 900}}); });
  play();
  const saved::Rules rules = savedDataRules();
  quit();
  beforeLaunch = [disk] { disk->install(); };
  for (int round = 0; round < 3; ++round) {
    play();
    act([&] { player().setCoin(player().coin() + 10); });
    quit();
  }
  beforeLaunch = {};
  const auto whole = [&](const std::map<std::string, std::string>& files, const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) return false;
    const Json userData = json::at(json::parse(found->second).value_or(Json()), "UserData");
    Json copy = userData;
    return saved::check(copy, rules).whole() && userData["user"]["level"] == 5;
  };
  std::set<std::string> steps;
  for (const auto& [step, files] : disk->snapshots) {
    SCOPED_TRACE(step);
    steps.insert(step);
    EXPECT_TRUE(whole(files, "UserData.json")) << "the current file";
    EXPECT_TRUE(whole(files, "UserData.previous")) << "the backup";
  }
  EXPECT_EQ(steps, (std::set<std::string>{"write", "sync", "removal", "link", "rename of the backup", "rename",
                                          "sync of the folder"}));

  // The game, started on what a kill in the middle of the last write left, loads the player with nothing set aside.
  const auto& [step, files] = disk->snapshots.at(disk->snapshots.size() - 4);
  fs::remove_all(options.profile.folder());
  fs::create_directories(options.profile.folder());
  for (const auto& [name, bytes] : files) replaceFile(file(name), bytes);
  play();
  EXPECT_EQ(player().level(), 5) << step;
  EXPECT_TRUE(setAside().empty()) << step;
}

TEST_F(SavedDataTest, TheServerIsSentOnlyAWholeSave) {
  givenSave();
  reply(CallName::SAVE_DATA);
  play();
  leaveAndReturn();
  const auto sent = calls(CallName::SAVE_DATA);
  ASSERT_EQ(sent.size(), 1U);
  Json copy = sent.front();
  EXPECT_EQ(saved::check(copy, savedDataRules()).unusable, "");

  const Json items = saved()["items"];
  act([&] {
    for (const auto& [id, record] : json::members(items))
      GameDataManager::getInstance().deleteItem(json::toInt(Json(id)));
  });
  leaveAndReturn();
  EXPECT_EQ(calls(CallName::SAVE_DATA).size(), 1U);
  EXPECT_THAT(analytics(), Contains(HasSubstr("[GameDataManager/saveToRemote] the user data has no items")));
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

struct SavingNoticeTest : TutorialTest {
  SavingNoticeTest() {
    beforeLaunch = [disk = disk] { disk->install(); };
  }

  MessagePopup* notice(const char* word) const {
    for (MessagePopup* shown : findAll<MessagePopup>()) {
      if (std::ranges::count(texts(shown), Lang::getWord("popup", word)) > 0) return shown;
    }
    return nullptr;
  }

  std::shared_ptr<RefusingDisk> disk = std::make_shared<RefusingDisk>();
};

// The notice comes before the guide's first words, which follow as soon as it is read.
TEST_F(SavingNoticeTest, ANewPlayerInAFolderThatMayNotBeWrittenIsToldAtOnceAndTheGuideGoesOn) {
  disk->refuse(std::errc::read_only_file_system);
  play();
  settle();
  ASSERT_NE(notice("save_error_locked"), nullptr);
  tapText(Lang::getWord("button", "confirm"), notice("save_error_locked"));
  settle();
  EXPECT_EQ(notice("save_error_locked"), nullptr);
  EXPECT_EQ(shownText(), "1-1");
  finishGuide(WELCOME);
  EXPECT_FALSE(fs::exists(options.profile.folder() / "UserData.json"));
}

TEST_F(SavingNoticeTest, ADiskThatFillsDuringAGuideIsToldAtOnce) {
  givenGuide(BUILD_ROOM, 0, 3);
  play();
  followUntil([&] { return !shownText().empty(); });
  const std::string guideText = shownText();
  disk->refuse(std::errc::no_space_on_device);
  act([&] { player().setCoin(player().coin() + 1); });
  advanceMs(GameDataManager::SAVE_DELAY + 1);
  settle();
  ASSERT_NE(notice("save_error_full"), nullptr);
  EXPECT_EQ(shownText(), guideText);
  tapText(Lang::getWord("button", "confirm"), notice("save_error_full"));
  disk->accept();
  finishGuide(BUILD_ROOM);
}

}  // namespace
}  // namespace velmora
