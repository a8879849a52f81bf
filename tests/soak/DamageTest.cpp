#include <fmt/format.h>

#include "house/items/ItemsModel.h"
#include "house/rooms/WorldModel.h"
#include "houseview/item/WallFactory.h"
#include "platform/io/Files.h"
#include "platform/wire/SavedData.h"
#include "platform/wire/SavedRecords.h"
#include "shell/manager/UserDataCheck.h"
#include "soak/Monkey.h"
#include "soak/Mutation.h"
#include "soak/Soak.h"

namespace velmora::soak {
namespace {

constexpr int ENABLED = 0;
constexpr int BUILDING = 2;

/// What of a house must never be lost: each thing's kind and wall, whether it is placed or stored, and each room's
/// state, floor and construction. Read through the records of a save, so that "1" and 1 are alike.
struct HouseState {
  std::map<int, std::tuple<std::string, std::string, int>> things;
  std::map<std::string, std::tuple<int, std::string, int, std::int64_t>> rooms;

  static HouseState of(const Json& items, const Json& houses) {
    HouseState state;
    for (const auto& [key, record] : json::members(items)) {
      const auto item = json::read<saved::ItemRecord>(record);
      state.things[json::toInt(Json(key))] = {item.gid, item.wallData.value_or(""), json::toInt(item.status)};
    }
    for (const auto& [id, record] : json::members(json::at(json::at(houses, saved::HOME), "rooms"))) {
      const auto room = json::read<saved::RoomRecord>(record);
      state.rooms[id] = {json::toInt(room.status), json::toText(room.tile), room.buildIndex, room.createTime};
    }
    return state;
  }

  /// The differences from what the file held, apart from those the game makes as it starts: a construction that is
  /// done, a room opened for the things placed in it, a thing that fits nowhere put into storage, and a wall without
  /// paper that gave way to the walls of the rooms as they now are.
  std::vector<std::string> lossesFrom(const HouseState& file, const Json& fileItems) const {
    std::vector<std::string> losses;
    for (const auto& [id, thing] : file.things) {
      const auto found = things.find(id);
      if (found == things.end()) {
        if (!gaveWayToTheRooms(thing)) losses.push_back(fmt::format("item {} is gone", id));
      } else if (std::get<0>(found->second) != std::get<0>(thing) || std::get<1>(found->second) != std::get<1>(thing) ||
                 std::get<2>(found->second) > std::get<2>(thing)) {
        losses.push_back(fmt::format("item {} has changed", id));
      }
    }
    for (const auto& [id, room] : file.rooms) {
      const auto found = rooms.find(id);
      if (found == rooms.end()) {
        losses.push_back(fmt::format("room {} is gone", id));
        continue;
      }
      const int status = std::get<0>(found->second);
      const bool opened = status == ENABLED && std::get<0>(room) != ENABLED &&
                          (std::get<0>(room) == BUILDING || holdsThings(fileItems, id));
      if (found->second != room && !opened) losses.push_back(fmt::format("room {} has changed", id));
    }
    return losses;
  }

  /// Walls follow from the open rooms: one whose line the house no longer has, and which carried no paper, was only
  /// where a room's edge used to be.
  bool gaveWayToTheRooms(const std::tuple<std::string, std::string, int>& thing) const {
    const std::string& gid = std::get<0>(thing);
    const std::string& wall = std::get<1>(thing);
    const auto lineOf = [](const std::string& wallData) { return wallData.substr(0, wallData.rfind('|')); };
    if (wall.empty() || (gid != WallFactory::BRICK_WALL && gid != WallFactory::DEFAULT_WALL)) return false;
    return std::ranges::none_of(things, [&](const auto& entry) {
      const std::string& other = std::get<1>(entry.second);
      return !other.empty() && lineOf(other) == lineOf(wall);
    });
  }

  static bool holdsThings(const Json& items, const std::string& roomId) {
    return std::ranges::any_of(json::members(items), [&](const auto& member) {
      return json::toText(json::at(member.second, "roomId")) == roomId;
    });
  }
};

struct DamageTest : testing::TestWithParam<int>, Monkey {
  // A damaged name may well be that of a picture or a word that does not exist.
  DamageTest() : Monkey(seedFor(GetParam())) {
    expectProblems(Problem::Kind::MISSING_SYMBOL);
    expectProblems(Problem::Kind::MISSING_WORD);
  }

  void steps(int count) {
    for (; count > 0; --count) step();
  }

  std::filesystem::path saveFile() const { return options.profile.folder() / "UserData.json"; }
  /// The user data as the game reads it, with the repairs that the check makes. Needs the game's tables.
  static Json asChecked(Json userData) {
    saved::check(userData, savedDataRules());
    return userData;
  }
  /// The files set aside so far, in the order of their numbers.
  std::vector<std::filesystem::path> setAside() const {
    std::vector<std::filesystem::path> found;
    for (int number = 1;; ++number) {
      const auto name =
          number == 1 ? std::string("UserData.unreadable") : fmt::format("UserData-{}.unreadable", number);
      if (!std::filesystem::exists(options.profile.folder() / name)) return found;
      found.push_back(options.profile.folder() / name);
    }
  }
};
INSTANTIATE_TEST_SUITE_P(, DamageTest, EACH_SHARE);

TEST_P(DamageTest, ADamagedSaveStartsAndAnUnreadableOneGivesWayToTheOneBefore) {
  if (GetParam() % 4 == 0) givenAdvancedSave();
  if (GetParam() % 4 > 1) givenSave([](Json& save) { save["user"]["level"] = 5; });
  play();
  steps(150);
  quit();
  const std::string good = *readFile(saveFile());
  const Json goodSave = saved();

  const int total = countOf(48, 5000);
  int keptAside = 0;
  int unreadable = 0;
  int compared = 0;
  for (int round = 0; round < total && !HasFailure(); ++round) {
    Json file = Json::parse(good);
    mutateValues(file[random.below(6) == 0 ? "FlagData" : "UserData"], random);
    const std::string damaged = random.below(10) == 0 ? mutateBytes(good, random) : json::dump(file);
    SCOPED_TRACE(Json::diff(Json::parse(good), file).dump());
    replaceFile(std::filesystem::path(saveFile()).replace_extension(".previous"), good);
    replaceFile(saveFile(), damaged);
    const auto asideBefore = setAside().size();
    play();
    const bool wasSetAside = setAside().size() > asideBefore;
    keptAside += wasSetAside ? 1 : 0;
    const auto parsed = json::parse(damaged);
    unreadable += parsed ? 0 : 1;
    if (!parsed || wasSetAside) {
      EXPECT_EQ(saved()["items"].size(), goodSave["items"].size());
      EXPECT_EQ(player().uid(), goodSave["user"]["uid"]);
    } else {
      // Accepted: the game holds every thing and room of the file as the check reads it, which differs from the good
      // one only where the damage made other values of their kind.
      const Json userData = asChecked(json::at(*parsed, "UserData"));
      const auto losses = HouseState::of(model<ItemsModel>().encode(), model<WorldModel>().encode())
                              .lossesFrom(HouseState::of(json::at(userData, "items"), json::at(userData, "houses")),
                                          json::at(userData, "items"));
      EXPECT_THAT(losses, testing::IsEmpty());
      EXPECT_EQ(player().uid(), json::at(json::at(userData, "user"), "uid"));
      ++compared;
    }
    steps(8);
    if (round % 8 == 0) screen();
    quit();
  }
  fmt::print(
      "soak: {} damaged saves, {} of them set aside for the one before ({} no JSON), {} accepted and holding every "
      "thing and room of the file\n",
      total, keptAside, unreadable, compared);
}

// With a good file before it, a damaged save gives way to it unless it reads whole; without, it is read with repairs
// that keep every thing and room, and only a file that is no save at all starts anew. Nothing is thrown away.
TEST_P(DamageTest, EachKindOfStructuralDamageGivesWayToTheLastGoodSaveOrIsReadWithRepairs) {
  if (GetParam() % 2 == 0) givenAdvancedSave();
  play();
  steps(100);
  const saved::Rules rules = savedDataRules();
  quit();
  const std::string good = *readFile(saveFile());
  const Json goodUser = saved()["user"];
  const auto previousFile = std::filesystem::path(saveFile()).replace_extension(".previous");

  std::map<StructuralDamage, std::map<saved::Standing, int>> outcomes;
  const int total = countOf(48, 5000);
  for (int round = 0; round < total && !HasFailure(); ++round) {
    const auto kind = ALL_STRUCTURAL_DAMAGE.at(static_cast<std::size_t>(round) % ALL_STRUCTURAL_DAMAGE.size());
    const bool withGoodBefore = random.below(2) == 0;
    Json file = Json::parse(good);
    damageStructure(file["UserData"], kind, random);
    if (file["UserData"].is_null()) file.erase("UserData");
    const std::string damaged = json::dump(file);
    Json checked = json::at(file, "UserData");
    const auto standing = file.contains("UserData") ? saved::check(checked, rules).standing : saved::Standing::UNUSABLE;
    SCOPED_TRACE(fmt::format("{}{}: {}", nameOf(kind), withGoodBefore ? "" : " alone",
                             Json::diff(Json::parse(good), file).dump()));
    std::filesystem::remove(saveFile().parent_path() / "UserData.damaged");
    std::filesystem::remove(previousFile);
    if (withGoodBefore) replaceFile(previousFile, good);
    replaceFile(saveFile(), damaged);
    const auto setAsideBefore = setAside();
    play();

    const auto aside = setAside();
    const bool keptAside = aside.size() == setAsideBefore.size() + 1 && readFile(aside.back()) == damaged;
    const bool lastGoodLoaded = player().uid() == goodUser["uid"] && player().level() == goodUser["level"] &&
                                player().coin() == goodUser["coin"] && player().cash() == goodUser["cash"];
    if (standing == saved::Standing::UNUSABLE || (withGoodBefore && standing == saved::Standing::REPAIRED)) {
      EXPECT_TRUE(keptAside);
      if (withGoodBefore) {
        EXPECT_TRUE(lastGoodLoaded);
      }
    } else {
      EXPECT_EQ(aside.size(), setAsideBefore.size()) << "a file that can be read is read";
      const auto losses = HouseState::of(model<ItemsModel>().encode(), model<WorldModel>().encode())
                              .lossesFrom(HouseState::of(checked["items"], checked["houses"]), checked["items"]);
      EXPECT_THAT(losses, testing::IsEmpty());
      EXPECT_EQ(player().uid(), checked["user"]["uid"]);
      if (standing == saved::Standing::REPAIRED) {
        EXPECT_EQ(readFile(saveFile().parent_path() / "UserData.damaged"), damaged) << "the file as it was";
      }
    }
    ++outcomes[kind][standing];
    steps(4);
    quit();
  }
  std::string figures;
  for (const auto kind : ALL_STRUCTURAL_DAMAGE) {
    auto& counts = outcomes[kind];
    figures += fmt::format("; {}: {} whole, {} repaired, {} unusable", nameOf(kind), counts[saved::Standing::WHOLE],
                           counts[saved::Standing::REPAIRED], counts[saved::Standing::UNUSABLE]);
  }
  fmt::print(
      "soak: {} structurally damaged saves, each read whole, read with repairs and nothing lost, or set aside{}\n",
      total, figures);
}

TEST_P(DamageTest, DamagedRepliesLeaveThePlayerAndTheHouseInTheSave) {
  givenSave([](Json& save) {
    save["user"].update(
        {{"level", 5}, {"cash", 500}, {"connectId", "soak"}, {"connectData", {{"name", "Soak"}, {"type", "fb"}}}});
  });
  damage = 0.7;
  play();
  const int total = countOf(120, 5000);
  while (damagedReplies < total && !HasFailure()) {
    steps(25);
    random.below(10) == 0 ? restart() : leaveAndReturn(random.below(5));
    const Json save = saved();
    EXPECT_FALSE(json::toText(json::at(json::at(save, "user"), "uid")).empty());
    EXPECT_FALSE(json::members(json::at(save, "items")).empty());
    EXPECT_GE(std::min(player().coin(), player().cash()), 0);
  }
  fmt::print("soak: {} damaged replies\n", damagedReplies);
}

}  // namespace
}  // namespace velmora::soak
