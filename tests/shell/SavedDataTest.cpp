/*
 * Checks that a save survives damage, kills and bad data from the server, and that the player is
 * told. Most tests put bytes into the profile folder, start the game, and compare its reading with
 * a good one, its reports to analytics and the files beside the save. A repaired save leaves a
 * .damaged copy, and one that is given up is kept as .unreadable. Two disks can take the place of
 * the real one: one records the folder after each step of a write, the other refuses writes. They
 * go in through beforeLaunch, which must be set before play().
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "house/rooms/WorldModel.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/wire/SavedData.h"
#include "shell/account/AccountEvents.h"
#include "shell/account/AccountPopups.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/UserDataCheck.h"
#include "shell/messages/Messages.h"
#include "shell/player/Amounts.h"
#include "support/GameDriver.h"
#include "support/HouseDriver.h"
#include "support/Paths.h"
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
  // One moment of a write: the name of the step just done and the bytes of each file by its name.
  // Subfolders are left out.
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

  // Needs an object that a shared pointer already owns, as from make_shared; otherwise
  // shared_from_this throws.
  void install() { Runtime::current().install<DataDisk>(shared_from_this()); }

  // Grows over all writes and launches that use this disk, in order of time, so a test that judges
  // one stretch has to clear it first.
  std::vector<Snapshot> snapshots;
};

struct SavedDataTest : GameTest {
  fs::path file(const std::string& name) const { return options.profile.folder() / name; }
  // A file that is missing or is no JSON gives null, so a test can compare it without a throw.
  Json storeIn(const std::string& name) const {
    return json::parse(readFile(file(name)).value_or("")).value_or(Json());
  }
  // The folder must exist, since the iterator throws otherwise. Files come in no fixed order, so
  // callers compare them without regard to it.
  std::vector<fs::path> setAside() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(options.profile.folder()))
      if (entry.path().extension() == ".unreadable") found.push_back(entry.path());
    return found;
  }
};

/// The paper of the first room's first wall, which a repair of its line must keep.
constexpr auto PAPER = "5110";
constexpr auto PAPERED_WALL = "2";

/// A returning player of level 12 with a papered wall, a room being built and a completed mission.
void givenGoodSave(GameDriver& game) {
  // Apart from the missions, each value set here shows up in houseRead, so a reading that loses it
  // gives a difference. The missions are judged by the report alone.
  game.givenSave([](Json& save) {
    save["user"].update({{"level", 12}, {"coin", 777}});
    save["items"][PAPERED_WALL]["gid"] = PAPER;
    save["items"][std::to_string(HouseDriver::PICTURE)]["showNew"] = true;
    save["houses"]["beijing"]["rooms"]["r2"]["tile"] = "5022";
    save["houses"]["beijing"]["rooms"]["r3"] = {
        {"status", 2}, {"tile", nullptr}, {"createTime", Driver::START_TIME}, {"buildIndex", 2}};
    save["missions"] = {{{"mid", 1}, {"status", 2}}};
  });
}

/// What the player has, as the game read it: the player's figures, each thing by its id, each wall by its line (which
/// a wall built again keeps, under a new id), and each room.
Json houseRead(GameDriver& game) {
  const PlayerModel& player = game.player();
  Json read = {{"player",
                {{"uid", player.uid()},
                 {"level", player.level()},
                 {"coin", player.coin()},
                 {"cash", player.cash()},
                 {"homeValue", player.homeValue()},
                 {"experience", player.experience()}}},
               {"things", Json::object()},
               {"walls", Json::object()}};
  const Json items = game.model<ItemsModel>().encode();
  // An item with a line is a wall and goes in by that line, so a wall rebuilt under another id
  // compares as equal. Other things go in whole by id, so a changed id shows as two differences.
  for (const auto& [id, record] : json::members(items)) {
    Json item = record;
    if (!item.contains("wallData")) {
      read["things"][id] = std::move(item);
      continue;
    }
    const std::string line = item["wallData"];
    read["walls"][line] = {{"gid", item["gid"]}, {"roomId", item["roomId"]}, {"status", item["status"]}};
  }
  read["rooms"] = game.model<WorldModel>().encode()["beijing"]["rooms"];
  return read;
}

/// The places where two reads differ, as paths such as "rooms/r2/tile".
std::set<std::string> differences(const Json& one, const Json& other, const std::string& path = "") {
  // Only two objects are entered. Lists and plain values are compared whole, so a changed list
  // gives one path, and so does an object set against something else.
  if (!one.is_object() || !other.is_object()) return one == other ? std::set<std::string>{} : std::set{path};
  const auto below = [&](const std::string& key) { return path.empty() ? key : fmt::format("{}/{}", path, key); };
  std::set<std::string> found;
  // Finds keys that changed or were lost. An added key is caught by the second loop and named
  // without going into it: from {"r2": {"tile": "5022"}} to {"r2": {"tile": null}, "r4": {}} the
  // result is "r2/tile" and "r4".
  for (const auto& [key, value] : one.items()) found.merge(differences(value, json::at(other, key), below(key)));
  for (const auto& [key, value] : other.items()) {
    if (!one.contains(key)) found.insert(below(key));
  }
  return found;
}

// A departure that the reading accepts. It carries no expectation because all cases share one: no
// difference, no notice, no extra file and no repair.
struct LenientCase {
  std::string name;
  GameDriver::Edit edit;
};

// Damage that the game mends. The changes must match exactly, so an empty set says that nothing
// seen in the house is lost; the reported words need only occur in a line of analytics.
struct RepairCase {
  std::string name;
  GameDriver::Edit edit;
  /// What the repair changes in the house that the game reads, against the good file.
  std::set<std::string> changes;
  /// Words of the repair as it is reported.
  std::string reported;
};

struct ReadingTest : SavedDataTest {
  // Runs before each test: the game starts on the good save, and its reading is taken while it
  // still runs. The file is read only after quit(), so goodFile is what the game itself wrote.
  ReadingTest() {
    givenGoodSave(*this);
    play();
    good = houseRead(*this);
    quit();
    goodFile = storeIn("UserData.json");
  }

  /// Starts on the good file as the edit leaves it, with no file written before it.
  void playOn(const Edit& edit) {
    Json file = goodFile;
    edit(file["UserData"]);
    damagedBytes = json::dump(file);
    // Removes the backup and the copies of earlier cases. With a whole backup in place the game
    // would bring that back instead of repairing this file.
    fs::remove_all(options.profile.folder());
    replaceFile(this->file("UserData.json"), damagedBytes);
    play();
  }

  // These are copies of saves that were read with repairs, unlike those in setAside(), which were
  // not used at all.
  std::vector<fs::path> keptAsItWas() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(options.profile.folder()))
      if (entry.path().extension() == ".damaged") found.push_back(entry.path());
    return found;
  }

  bool told(const char* word) const { return findText(Lang::getWord("popup", word)) != nullptr; }

  Json good;
  Json goodFile;
  std::string damagedBytes;
};

TEST_F(ReadingTest, WhatTheReadingDefinesIsReadWholeAndUntold) {
  // The helpers return references; a copy would take the edit and leave the save as it was.
  const auto item = [](Json& save) -> Json& { return save["items"][std::to_string(HouseDriver::PICTURE)]; };
  const auto rooms = [](Json& save) -> Json& { return save["houses"]["beijing"]["rooms"]; };
  // Erasing a field can go unnoticed only if the value read in its absence equals the one on file.
  // The cases without "o" and "showNew" therefore rely on 1 and true standing here.
  ASSERT_EQ(item(goodFile["UserData"])["o"], 1);
  ASSERT_EQ(item(goodFile["UserData"])["showNew"], true);
  const std::vector<LenientCase> cases = {
      {"an item without its orientation", [&](Json& save) { item(save).erase("o"); }},
      {"an item without its new mark", [&](Json& save) { item(save).erase("showNew"); }},
      {"an item without its storage time", [&](Json& save) { item(save).erase("takeBackTime"); }},
      {"an item with a key of no field",
       [&](Json& save) {
         item(save)["sparkle"] = {1, 2};
       }},
      {"an item with its catalogue entry",
       [&](Json& save) {
         item(save)["vo"] = {{"coin", 5}};
       }},
      {"an item's numbers as texts",
       [&](Json& save) {
         for (const char* key : {"x", "y", "z", "o", "careStatus", "deliveryStatus"})
           item(save)[key] = std::to_string(item(save)[key].get<int>());
       }},
      {"an item's numbers with fractions",
       [&](Json& save) {
         // Fractions are cut and not rounded: an "o" of 1 becomes 1.75 and must still read as 1.
         for (const char* key : {"x", "y", "o"}) item(save)[key] = item(save)[key].get<int>() + 0.75;
       }},
      {"an item's status as a number", [&](Json& save) { item(save)["status"] = 1; }},
      {"an item's kind as a number",
       [&](Json& save) { item(save)["gid"] = std::stoi(item(save)["gid"].get<std::string>()); }},
      {"an item whose id is not its key", [&](Json& save) { item(save)["id"] = 999; }},
      {"a room's floor as a number", [&](Json& save) { rooms(save)["r2"]["tile"] = 5022; }},
      {"a room with a key of no field", [&](Json& save) { rooms(save)["r2"]["colour"] = "red"; }},
      {"a room that the house does not have", [&](Json& save) { rooms(save)["r99"] = rooms(save)["r1"]; }},
      {"residents of a room that the house does not have",
       [&](Json& save) {
         save["residents"]["r99"] = {{"images", {{"mia", nullptr}}}, {"imageOn", {"mia"}}};
       }},
      {"a house that is not played", [&](Json& save) { save["houses"]["shanghai"] = save["houses"]["beijing"]; }},
      {"the level as a text", [&](Json& save) { save["user"]["level"] = "12"; }},
      {"coins with a fraction", [&](Json& save) { save["user"]["coin"] = 777.9; }},
      {"a section that no model reads",
       [&](Json& save) {
         save["garden"] = {{"roses", 3}};
       }},
  };
  for (const auto& [name, edit] : cases) {
    SCOPED_TRACE(name);
    playOn(edit);
    EXPECT_THAT(differences(good, houseRead(*this)), testing::IsEmpty());
    EXPECT_FALSE(told("save_repaired"));
    EXPECT_TRUE(keptAsItWas().empty());
    EXPECT_TRUE(setAside().empty());
    Json copy = json::parse(damagedBytes).value()["UserData"];
    EXPECT_TRUE(saved::check(copy, savedDataRules()).whole());
    quit();
  }
}

TEST_F(ReadingTest, AUidGivenAsANumberIsReadAsItsText) {
  // The id differs from the good one, so this case cannot join the list above, which allows no
  // difference.
  playOn([](Json& save) { save["user"]["uid"] = 424242; });
  EXPECT_EQ(player().uid(), "424242");
  EXPECT_FALSE(told("save_repaired"));
  EXPECT_TRUE(setAside().empty());
  EXPECT_TRUE(keptAsItWas().empty());
}

TEST_F(ReadingTest, ASaveWithNothingBetterBesideItIsReadWithRepairsThatKeepWhatThePlayerHasAndIsTold) {
  const auto items = [](Json& save) -> Json& { return save["items"]; };
  const auto wall = [&](Json& save) -> Json& { return items(save)[PAPERED_WALL]; };
  // Finds a wall by its line, so a case need not know its id. The line may be of any kind while
  // searching, and a line that no wall has throws, so a case cannot quietly edit nothing.
  const auto wallOn = [&](Json& save, std::string_view line) -> Json& {
    for (auto& [id, record] : items(save).items()) {
      if (json::toText(json::at(record, "wallData")) == line) return record;
    }
    throw std::runtime_error("no wall on that line");
  };
  const auto rooms = [](Json& save) -> Json& { return save["houses"]["beijing"]["rooms"]; };
  const std::string picture = std::to_string(HouseDriver::PICTURE);
  // An item whose key is no proper id comes back under the next free one. If the largest id were
  // 40, those cases would expect the item gone from its old id and present under 41.
  int largestId = 0;
  for (const auto& [id, record] : json::members(goodFile["UserData"]["items"]))
    largestId = std::max(largestId, std::stoi(id));
  const std::string nextId = std::to_string(largestId + 1);
  constexpr auto WALLS_MOVED = "papered walls lay where the open rooms have none";
  const std::vector<RepairCase> cases = {
      {"a papered wall moved by a cell", [&](Json& save) { wall(save)["wallData"] = "0|1|28|1|1"; }, {}, WALLS_MOVED},
      {"a papered wall cut to half its length",
       [&](Json& save) { wall(save)["wallData"] = "0|0|14|0|1"; },
       {},
       WALLS_MOVED},
      {"a papered wall off the map",
       [&](Json& save) { wall(save)["wallData"] = "0|0|5000|0|1"; },
       {},
       "lay on no line of the house"},
      {"a papered wall of no length",
       [&](Json& save) { wall(save)["wallData"] = "0|0|0|0|1"; },
       {},
       "lay on no line of the house"},
      {"a papered wall on a diagonal",
       [&](Json& save) { wall(save)["wallData"] = "0|0|28|28|1"; },
       {},
       "lay on no line of the house"},
      {"a papered wall whose line is a number", [&](Json& save) { wall(save)["wallData"] = 7; }, {}, "lay on no line"},
      {"a papered wall whose line is a list", [&](Json& save) { wall(save)["wallData"] = {1}; }, {}, "lay on no line"},
      {"a papered wall whose line is an object",
       [&](Json& save) {
         wall(save)["wallData"] = {{"x", 1}};
       },
       {},
       "lay on no line"},
      {"a papered wall without a line", [&](Json& save) { wall(save).erase("wallData"); }, {}, "lay on no line"},
      {"a thing placed in a room that is not open",
       [&](Json& save) { rooms(save)["r2"]["status"] = 1; },
       {"rooms/r2/buildIndex", "rooms/r2/tile"},
       "things stand in the room \"r2\", which was not open"},
      {"an item under its id with a leading zero",
       [&](Json& save) {
         // The item is copied before the old key goes. An id with a zero in front is not the id's
         // own form, so the item is filed anew, and both its old and its new id count as changed.
         items(save)["0" + picture] = items(save)[picture];
         items(save).erase(picture);
       },
       {"things/" + picture, "things/" + nextId},
       "the item under \"0" + picture + "\" had no id of its own"},
      {"the player's creation time as a list",
       [&](Json& save) { save["user"]["createTime"] = {1}; },
       {},
       R"(the player's "createTime" could not be read)"},
      {"the player's social account as an object",
       [&](Json& save) {
         save["user"]["connectId"] = {{"x", 1}};
       },
       {},
       R"(the player's "connectId" could not be read)"},
      {"a second paper for a wall that stands",
       [&](Json& save) {
         // The good wall keeps its paper, and the copy under 99 lies on no line of the house. Its
         // paper then has no wall to go to and ends in storage, which is why "things/99" appears.
         items(save)["99"] = wall(save);
         items(save)["99"]["wallData"] = "0|0|5000|0|1";
       },
       {"things/99"},
       "the papers are on the walls built again for their rooms, or in storage"},
      {"the items without their walls",
       [&](Json& save) {
         // Loops over a copy, because erasing from the items while walking through them would
         // invalidate the iteration.
         const Json all = items(save);
         for (const auto& [id, record] : json::members(all))
           if (record.contains("wallData")) items(save).erase(id);
       },
       {"walls/0|0|28|0|1/gid"},
       "the items had lost the walls"},
      {"the record of the open room that holds the things",
       [&](Json& save) { rooms(save).erase("r2"); },
       {"rooms/r2/buildIndex", "rooms/r2/tile"},
       "the room \"r2\" had no record"},
      {"the record of a room being built",
       [&](Json& save) { rooms(save).erase("r3"); },
       {"rooms/r3/status", "rooms/r3/createTime", "rooms/r3/buildIndex"},
       "the room \"r3\" had no record"},
      {"a room's status outside the statuses",
       [&](Json& save) { rooms(save)["r3"]["status"] = 9; },
       {"rooms/r3/status"},
       "the room \"r3\" had a status of 9"},
      {"coins below none",
       [&](Json& save) { save["user"]["coin"] = -5000; },
       {"player/coin"},
       R"("coin" was -5000, and is now 0)"},
      {"cash that is no number",
       [&](Json& save) { save["user"]["cash"] = "abc"; },
       {"player/cash"},
       R"("cash" was "abc", and is now 0)"},
      {"a level below the table",
       [&](Json& save) { save["user"]["level"] = 0; },
       {"player/level"},
       R"("level" was 0, and is now 1)"},
      {"a level above the table",
       [&](Json& save) { save["user"]["level"] = 1e300; },
       {"player/level"},
       R"("level" was 1e+300)"},
      {"an item's orientation outside the directions",
       [&](Json& save) { items(save)["9"]["o"] = 77; },
       {"things/9/o"},
       "the item 9 had a \"o\" of 77"},
      {"an item's place that is a list",
       [&](Json& save) { items(save)[picture]["x"] = {2}; },
       {"things/" + picture + "/x"},
       "\"x\" that could not be read"},
      {"an item under a key that is no id",
       [&](Json& save) {
         items(save)["picture"] = items(save)[picture];
         items(save).erase(picture);
       },
       {"things/" + picture, "things/" + nextId},
       "the item under \"picture\" had no id of its own"},
      {"a plain wall moved to a line of the house where the open rooms make none",
       [&](Json& save) { wallOn(save, "28|0|28|28|0")["wallData"] = "28|0|28|12|0"; },
       {},
       "stood where the open rooms make none"},
      {"a plain wall missing",
       [&](Json& save) { items(save).erase(wallOn(save, "28|0|28|28|0")["id"].dump()); },
       {},
       "the open rooms make a wall from 28,0 to 28,28, which the save lacked"},
      {"an item placed in no house",
       [&](Json& save) { items(save)[picture].erase("houseID"); },
       {},
       "the item " + picture + " stood in no house"},
      {"an item placed in a house of nobody's",
       [&](Json& save) { items(save)[picture]["houseID"] = "shanghai"; },
       {},
       "is back in the home"},
      {"the missions of another kind",
       [&](Json& save) { save["missions"] = Json::object(); },
       {},
       "the section \"missions\" could not be read"},
  };
  for (const auto& [name, edit, changes, reported] : cases) {
    SCOPED_TRACE(name);
    playOn(edit);
    EXPECT_EQ(differences(good, houseRead(*this)), changes);
    EXPECT_THAT(analytics(), Contains(HasSubstr(reported)));
    // A repair must not hide a thing by putting it in storage. The single exception is the spare
    // paper under 99; in the other cases the list has to be empty, and the loop checks nothing.
    for (const auto& item : model<ItemsModel>().itemsInStorageList())
      EXPECT_EQ(std::tuple(item->id, item->gid()), std::tuple(99, std::string(PAPER))) << "only the paper is stored";
    EXPECT_TRUE(told("save_repaired"));
    ASSERT_EQ(keptAsItWas().size(), 1U);
    EXPECT_EQ(readFile(keptAsItWas().front()), damagedBytes) << "the save as it was";
    EXPECT_TRUE(setAside().empty());
    // What the game wrote has to pass with no repairs at all, or the next start would mend and
    // announce it again.
    Json written = saved();
    EXPECT_EQ(saved::check(written, savedDataRules()).repairs, std::vector<std::string>{}) << "what it writes";
    restart();
    EXPECT_FALSE(told("save_repaired")) << "once";
    quit();
  }
}

TEST_F(ReadingTest, AWholeSaveBeforeTheLastIsBroughtBackOverOneThatNeedsRepairOrIsNoSave) {
  // The first four give no player with an id. The last could be repaired, and the whole backup
  // still wins, so no coins are lost.
  const std::vector<std::pair<std::string, std::string>> damages = {
      {"no JSON", "{\"UserData\": {\"user\""},
      {"no user data", json::dump(Json{{"FlagData", Json::object()}})},
      {"no player", json::dump(Json{{"UserData", {{"items", goodFile["UserData"]["items"]}}}})},
      {"no player id",
       [&] {
         Json file = goodFile;
         file["UserData"]["user"].erase("uid");
         return json::dump(file);
       }()},
      {"coins below none",
       [&] {
         Json file = goodFile;
         file["UserData"]["user"]["coin"] = -5;
         return json::dump(file);
       }()},
  };
  // The folder is not emptied between rounds, so one more file is set aside each time and the
  // count follows round. Both files are put in place anew for each round, as the run before has
  // written its own.
  for (std::size_t round = 0; const auto& [name, damaged] : damages) {
    SCOPED_TRACE(name);
    replaceFile(file("UserData.previous"), json::dump(goodFile));
    replaceFile(file("UserData.json"), damaged);
    play();
    EXPECT_THAT(differences(good, houseRead(*this)), testing::IsEmpty());
    EXPECT_TRUE(told("save_restored"));
    quit();
    ASSERT_EQ(setAside().size(), ++round);
    std::vector<std::string> aside;
    for (const auto& path : setAside()) aside.push_back(readFile(path).value_or(""));
    EXPECT_THAT(aside, Contains(damaged));
  }
  // No damage this time: the file is the one left after the recovery, and the notice must stay
  // away.
  play();
  EXPECT_FALSE(told("save_restored")) << "once, and not at each start";
}

TEST_F(ReadingTest, AProfileOfAnEarlierVersionOfTheGameIsReadWhole) {
  // The constructor has already left a profile here, and its files would otherwise be at hand for
  // the game to use.
  fs::remove_all(options.profile.folder());
  const auto fixture = paths::project() / "tests/shell/saves/older-game/UserData.json";
  replaceFile(file("UserData.json"), *readFile(fixture));
  const Json before = storeIn("UserData.json")["UserData"];
  play();
  // The check gets a copy, so that the record as read stays unchanged for the comparisons below.
  Json copy = before;
  EXPECT_EQ(saved::check(copy, savedDataRules()).repairs, std::vector<std::string>{});
  EXPECT_EQ(player().uid(), before["user"]["uid"]);
  EXPECT_EQ(std::tuple(player().level(), player().coin(), player().cash()), std::tuple(1, 3000, 25));
  EXPECT_EQ(model<ItemsModel>().encode().size(), before["items"].size());
  EXPECT_EQ(model<WorldModel>().encode(), before["houses"]);
  EXPECT_FALSE(told("save_repaired"));
  EXPECT_FALSE(told("save_restored"));
  EXPECT_TRUE(setAside().empty());
  EXPECT_TRUE(keptAsItWas().empty());
}

// A repair from the server replaces whole sections of the save in hand, and the result is taken as a file would be:
// never where it makes the save worse, so that no reply can empty the player or take their things.
TEST_F(ReadingTest, ARepairFromTheServerIsTakenOnlyWhereItLeavesTheSaveNoWorse) {
  // Whole, and different only in its coins, so taking it shows as "player/coin" and nothing else.
  Json richer = goodFile["UserData"]["user"];
  richer["coin"] = 5555;
  const Edit asWritten = [](Json&) {};
  const Edit coinsBelowNone = [](Json& save) { save["user"]["coin"] = -5; };
  struct Case {
    std::string name;
    Edit damage;
    Json repair;
    /// What the game holds then, and after another start, against the good file.
    std::set<std::string> changes;
    /// Words of the refusal as it is reported; empty when the repair is taken.
    std::string refusal;
  };
  // Where the save needed repair, "player/coin" appears in either outcome: 5555 when the server's
  // player is taken, 0 when the reply is refused and the save's own -5 is mended. The refusal text
  // tells the two apart.
  const Case cases[] = {
      {"a player without an id, over a whole save",
       asWritten,
       {{"user", {{"level", 3}}}},
       {},
       "the user data from the server is not taken: it has no player id"},
      {"no items, over a whole save", asWritten, {{"items", Json::object()}}, {}, "needs repair: the items had lost"},
      {"missions of another kind, over a whole save",
       asWritten,
       {{"missions", Json::object()}},
       {},
       "needs repair: the section \"missions\" could not be read"},
      {"a whole player, over a whole save", asWritten, {{"user", richer}}, {"player/coin"}, ""},
      {"a whole player, over a save that needed repair", coinsBelowNone, {{"user", richer}}, {"player/coin"}, ""},
      {"no items, over a save that needed repair",
       coinsBelowNone,
       {{"items", Json::object()}},
       {"player/coin"},
       "needs repair: the items had lost"},
  };
  for (const auto& [name, damage, repair, changes, refusal] : cases) {
    SCOPED_TRACE(name);
    // The repair travels as JSON text within the reply, hence dump(). It must be set before
    // playOn(), because the login comes with the start.
    reply(CallName::LOGIN, {{"repair", repair.dump()}});
    playOn(damage);
    const auto messages = readMessages();
    EXPECT_EQ(differences(good, houseRead(*this)), changes);
    EXPECT_EQ(std::ranges::count(messages, Lang::getWord("popup", "server_data_refused")), refusal.empty() ? 0 : 1);
    if (!refusal.empty()) {
      EXPECT_THAT(analytics(), Contains(HasSubstr(refusal)));
    }
    // A login without a repair takes the place of the first reply. Otherwise the restart would be
    // sent the repair again, which could hide whether the result had been saved.
    reply(CallName::LOGIN);
    restart();
    EXPECT_EQ(differences(good, houseRead(*this)), changes) << "as saved";
    quit();
  }
}

// The login carries the player record of the server's copy, which the game could take only where the check can use it.
TEST_F(ReadingTest, AfterALoginTheServersCopyIsOfferedWhenTheGameCouldTakeItAndTheSaveHereNeededRepair) {
  const Json uid = goodFile["UserData"]["user"]["uid"];
  struct Case {
    std::string name;
    Json reply;
    bool repairedHere, offered;
  };
  // The offer needs both sides: a save here that was repaired, and a copy that passes the check. A
  // missing id or a level of -3 is enough to drop it.
  const Case cases[] = {
      {"a copy, after a whole save", {{"status", 0}, {"user", {{"uid", uid}, {"level", 12}}}}, false, false},
      {"a copy, after a save that needed repair", {{"status", 0}, {"user", {{"uid", uid}, {"level", 12}}}}, true, true},
      {"no copy", {{"status", 0}}, true, false},
      {"a copy without a player id", {{"status", 0}, {"user", {{"level", 12}}}}, true, false},
      {"a copy whose level needs repair", {{"status", 0}, {"user", {{"uid", uid}, {"level", -3}}}}, true, false},
  };
  for (const auto& [name, login, repairedHere, offered] : cases) {
    SCOPED_TRACE(name);
    reply(CallName::LOGIN, login);
    playOn([repairedHere = repairedHere](Json& save) {
      if (repairedHere) save["user"]["coin"] = -5;
    });
    EXPECT_EQ(find<RecoverDataPopup>() != nullptr, offered);
    quit();
  }
}

TEST_F(SavedDataTest, WhenNoSaveCanBeUsedTheyAreKeptAsideAndTheServersCopyIsOffered) {
  givenSave([](Json& save) { save["user"]["level"] = 12; });
  play();
  quit();
  const auto good = storeIn("UserData.json");
  std::vector<std::string> kept;
  // The second round repeats the same damage, so files set aside would be overwritten if the game
  // used the same names again. After two rounds there must be four.
  for (int round = 0; round < 2; ++round) {
    Json current = good;
    // Two kinds of unusable player: a text in place of an object here, and no player at all in the
    // backup, so neither file can step in for the other.
    current["UserData"]["user"] = "player";
    Json earlier = good;
    earlier["UserData"].erase("user");
    replaceFile(file("UserData.json"), json::dump(current));
    replaceFile(file("UserData.previous"), json::dump(earlier));
    kept.insert(kept.end(), {json::dump(current), json::dump(earlier)});
    reply(CallName::LOGIN, {{"status", 0}, {"user", {{"uid", "defaultplayer"}, {"level", 12}}}});
    play();
    EXPECT_NE(findText(Lang::getWord("popup", "save_unusable")), nullptr);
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
  // The first run uses the ordinary disk and leaves a file and a backup. The test asks for both
  // from the first snapshot on.
  play();
  const saved::Rules rules = savedDataRules();
  quit();
  // Runs ahead of each launch, so the disk is in place before the game first writes.
  beforeLaunch = [disk] { disk->install(); };
  for (int round = 0; round < 3; ++round) {
    play();
    act([&] { player().setCoin(player().coin() + 10); });
    quit();
  }
  beforeLaunch = {};
  // Whole means present, parsed, free of repairs and still at level 5. The level matters, since
  // the save of a fresh player would pass the check too.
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
  // A step added to or dropped from the writing shows here, so the list of moments at which a kill
  // is tried stays complete.
  EXPECT_EQ(steps, (std::set<std::string>{"write", "sync", "removal", "link", "rename of the backup", "rename",
                                          "sync of the folder"}));

  // The game, started on what a kill in the middle of the last write left, loads the player with nothing set aside.
  const auto& [step, files] = disk->snapshots.at(disk->snapshots.size() - 4);
  // Leaves only the files of the snapshot; anything later would let the game recover from a state
  // that the kill could not have left.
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
  EXPECT_TRUE(saved::check(copy, savedDataRules()).whole());

  const Json items = saved()["items"];
  act([&] {
    for (const auto& [id, record] : json::members(items))
      GameDataManager::getInstance().deleteItem(json::toInt(Json(id)));
  });
  leaveAndReturn();
  // Still the one call from before: leaving the game did not send the emptied save, and the report
  // says why.
  EXPECT_EQ(calls(CallName::SAVE_DATA).size(), 1U);
  EXPECT_THAT(analytics(), Contains(HasSubstr("[GameDataManager/saveToRemote] the user data needs repair: the items "
                                              "had lost the walls")));
}

TEST_F(SavedDataTest, AmountsOutOfRangeAreBroughtIntoItWhenNoEarlierSaveIsWhole) {
  // 1e300 fits no integer and "-1" is a text; both are read as numbers and then held between 0 and
  // MAX_AMOUNT. The experience of 20 is in range and stays.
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
  // The event is a temporary that lives until the end of this statement, so the handlers must be
  // done with it when dispatch returns.
  act([&] { model<MessageBus>().dispatch(CommonMessage::REPLACE_USERDATA, make<ReplaceUserDataEvent>(other).get()); });
  settle();
  EXPECT_EQ(std::tuple(player().coin(), player().cash(), player().homeValue(), player().experience()),
            std::tuple(0, MAX_AMOUNT, 0, MAX_AMOUNT));
  EXPECT_EQ(saved()["user"]["coin"], 0);
}

TEST_F(SavedDataTest, AmountsStayWithinWhatASaveMayHoldInPlay) {
  givenSave([](Json& save) { save["user"]["level"] = 3; });
  play();
  act([&] {
    player().setCoin(MAX_AMOUNT);
    // The sum is already at the limit, so adding 500 must leave it there. The setter given -20
    // stores 0, and the one given 2'000'000'000 stores MAX_AMOUNT.
    player().setCoin(saturatingAdd(player().coin(), 500));
    player().setCash(-20);
    player().setHomeValue(2'000'000'000);
  });
  EXPECT_EQ(std::tuple(player().coin(), player().cash(), player().homeValue()), std::tuple(MAX_AMOUNT, 0, MAX_AMOUNT));
  Json written = saved();
  EXPECT_TRUE(saved::check(written, savedDataRules()).whole());
}

TEST_F(SavedDataTest, TheRulesOfTheBakedConfigurationAreTheGames) {
  play();
  const auto file = json::parse(readFile(paths::bakedData() / "config/config.data").value_or(""));
  ASSERT_TRUE(file);
  // The same rules from two sides: one from the baked file alone, one from the running game. If
  // they differed, a save could pass by one and need repair by the other.
  auto fromFile = saved::rulesFrom(json::at(*file, "data"));
  auto game = savedDataRules();
  const auto figures = [](const saved::Rules& rules) {
    return std::tuple(rules.maxLevel, rules.rooms, rules.wallKinds, rules.houseWidth, rules.houseHeight,
                      rules.footprints);
  };
  EXPECT_EQ(figures(fromFile), figures(game));
  // The check lays walls by the rooms as the house reads them, doors and all.
  std::vector<walls::RoomShape> house;
  for (const RoomVO& room : Config::ROOM().getRooms(RoomsConfig::DEFAULT_HOUSE)) house.push_back(room.shape());
  EXPECT_EQ(game.rooms, house);
  // Without at least one door the comparison of rooms would say nothing about doors.
  EXPECT_TRUE(std::ranges::any_of(house, [](const auto& room) { return room.door(Direction::NORTH).has_value(); }));
  EXPECT_GT(game.maxLevel, 1);
  EXPECT_THAT(game.wallKinds, testing::IsSupersetOf({PAPER, "5001", "5022"}));
  EXPECT_EQ(game.footprints.at("1010"), std::pair(12, 5)) << "a sofa";
}

// The homes are furnished as the content is baked, walls and all, so each must be a save that the game leaves alone.
TEST_F(SavedDataTest, EveryHomeOfTheContentIsWhole) {
  play();
  std::vector<std::filesystem::path> homes{paths::bakedData() / "config/initial-user.json"};
  for (const auto& entry : std::filesystem::directory_iterator(paths::bakedData() / "server/homes"))
    homes.push_back(entry.path());
  // More than two means the starting home and at least two from the folder, so an empty folder
  // cannot pass unnoticed.
  EXPECT_GT(homes.size(), 2U);
  for (const auto& file : homes) {
    auto home = json::parse(readFile(file).value_or(""));
    ASSERT_TRUE(home) << file;
    (*home)["user"]["uid"] = "neighbour";
    const auto verdict = saved::check(*home, savedDataRules());
    EXPECT_TRUE(verdict.whole()) << file.filename() << ": " << verdict.reason();
  }
}

struct OneWriteTest : testing::Test, HouseDriver {
  OneWriteTest() {
    // The member is initialised before the constructor's body runs, so the capture is not empty.
    // It holds a share of its own and does not reach through the fixture.
    beforeLaunch = [disk = disk] { disk->install(); };
  }
  std::shared_ptr<SnapshotDisk> disk = std::make_shared<SnapshotDisk>();
};

// A kill at any moment leaves what every write left: never a thing without its price, nor a price without its thing.
TEST_F(OneWriteTest, AThingAndItsPriceReachTheDiskInOneWrite) {
  givenSave();
  play();
  const Json before = saved();
  const int coins = player().coin();
  const auto itemsBefore = before["items"].size();
  // Drops the writes of the start, so only those of the purchase and the sale are judged.
  disk->snapshots.clear();
  buy("1010", {10, 3});
  ASSERT_EQ(player().coin(), coins - 400);
  tapItem(item(TABLE));
  tapMenu("sell");
  confirm();
  const int sold = player().coin();
  ASSERT_GT(sold, coins - 400);
  advanceMs(GameDataManager::SAVE_DELAY * 2);

  // The three states a player may be in: before, bought for 400, and sold. Pairing the number of
  // items with the coins makes a half-done deal show: a thing not yet paid for would be
  // (itemsBefore + 1, coins).
  const std::set<std::pair<std::size_t, int>> allowed = {
      {itemsBefore, coins}, {itemsBefore + 1, coins - 400}, {saved()["items"].size(), sold}};
  ASSERT_FALSE(disk->snapshots.empty());
  std::set<std::pair<std::size_t, int>> seen;
  for (const auto& [step, files] : disk->snapshots) {
    if (!files.contains("UserData.json")) continue;
    const Json userData = json::at(json::parse(files.at("UserData.json")).value_or(Json()), "UserData");
    seen.emplace(json::at(userData, "items").size(), json::toInt(json::at(json::at(userData, "user"), "coin")));
  }
  // Equality works both ways: no other pair was found on the disk, and each of the three was.
  EXPECT_EQ(seen, allowed);
}

struct SavingNoticeTest : TutorialTest {
  SavingNoticeTest() {
    beforeLaunch = [disk = disk] { disk->install(); };
  }

  /// Reads the notice and closes it.
  void readNotice(const char* word) {
    tapText(Lang::getWord("button", "confirm"), notice(word));
    settle();
    EXPECT_EQ(notice(word), nullptr);
  }

  // Notices are told apart by text, since they share one popup class. The word has to match a
  // whole text and not a part of one.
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
  readNotice("save_error_locked");
  EXPECT_EQ(shownText(), "1-1");
  finishGuide(WELCOME);
  // No later write may have got through either, as the disk was not told to accept again.
  EXPECT_FALSE(fs::exists(options.profile.folder() / "UserData.json"));
}

TEST_F(SavingNoticeTest, TheNoticeThatSavingWorksAgainTakesThePlaceOfTheOneThatSaidItDidNot) {
  givenSave();
  play();
  disk->refuse(std::errc::read_only_file_system);
  act([&] { player().setCoin(player().coin() + 1); });
  advanceMs(GameDataManager::SAVE_DELAY + 1);
  settle();
  ASSERT_NE(notice("save_error_locked"), nullptr);
  disk->accept();
  // Nothing changes in the player here, so the write that succeeds is the game's own further
  // attempt.
  advanceMs(GameDataManager::RETRY_DELAY);
  settle();
  ASSERT_NE(notice("save_resumed"), nullptr);
  EXPECT_EQ(notice("save_error_locked"), nullptr);
  readNotice("save_resumed");
  EXPECT_THAT(findAll<MessagePopup>(), testing::IsEmpty()) << "no notice that is no longer true stays beneath";
}

// The notice opens over the guide's first step, which goes on once it is read.
TEST_F(SavingNoticeTest, ASaveReadWithRepairsIsToldDuringAGuideWhichGoesOn) {
  // A homeValue of -1 is below the range and gets repaired at the start, which brings up the
  // notice.
  givenGuide(BUILD_ROOM, 0, 3, [](Json& save) { save["user"]["homeValue"] = -1; });
  play();
  settle();
  ASSERT_NE(notice("save_repaired"), nullptr);
  readNotice("save_repaired");
  followUntil([&] { return !shownText().empty(); });
  finishGuide(BUILD_ROOM);
}

TEST_F(SavingNoticeTest, ADiskThatFillsDuringAGuideIsToldAtOnce) {
  givenGuide(BUILD_ROOM, 0, 3);
  play();
  followUntil([&] { return !shownText().empty(); });
  // Kept to show that the notice leaves the guide at the step it was on.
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
