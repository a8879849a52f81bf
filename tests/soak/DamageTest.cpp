#include <fmt/format.h>

#include "house/items/ItemsModel.h"
#include "house/rooms/WallComputation.h"
#include "house/rooms/WorldModel.h"
#include "platform/io/Files.h"
#include "platform/wire/SavedData.h"
#include "platform/wire/SavedRecords.h"
#include "shell/manager/UserDataCheck.h"
#include "soak/Monkey.h"
#include "soak/Mutation.h"
#include "soak/Soak.h"

namespace velmora::soak {
namespace {

/// What of the good file a damaged one must not lose, compared with what the game holds after reading the damaged one.
/// The oracle is the good file as written: each thing whose record the damage left alone stands where it stood, or
/// waits in storage as it did; each paper whose record still names its kind is on a wall of its room or in storage,
/// and on its own line while its rooms are as they were; and each room whose record is untouched is as it was. Plain
/// walls follow from the rooms and are not compared.
struct Losses {
  const Json& good;
  const Json& damaged;

  std::vector<std::string> of(const Json& heldItems, const Json& heldHouses) const {
    std::vector<std::string> losses;
    const Json& goodItems = json::at(good, "items");
    const bool roomsAlike = rooms(good) == rooms(damaged);
    for (const auto& [id, record] : json::members(goodItems)) {
      const auto item = json::read<saved::ItemRecord>(record);
      const bool untouched = json::at(json::at(damaged, "items"), id) == record;
      const Json& held = json::at(heldItems, id);
      if (isPlain(item)) continue;
      if (item.wallData) {
        if (!paperKept(item, id, heldItems, roomsAlike && untouched))
          losses.push_back(fmt::format("paper {} is lost", id));
      } else if (untouched && placeOf(held) != placeOf(record)) {
        losses.push_back(fmt::format("item {} is not where it stood: {}", id, json::dump(held)));
      }
    }
    for (const auto& [id, room] : json::members(rooms(good))) {
      if (json::at(rooms(damaged), id) != room) continue;
      if (readRoom(json::at(rooms(heldHouses), id)) != readRoom(room))
        losses.push_back(fmt::format("room {} has changed", id));
    }
    return losses;
  }

  static const Json& rooms(const Json& userDataOrHouses) {
    const Json& houses = json::has(userDataOrHouses, "houses") ? userDataOrHouses["houses"] : userDataOrHouses;
    return json::at(json::at(houses, saved::HOME), "rooms");
  }

  static bool isPlain(const saved::ItemRecord& item) { return item.wallData && WallComputation::isPlain(item.gid); }

  /// Its kind, whether it is placed, and where: its cell and way for a thing, its line for a wall.
  static std::tuple<std::string, int, int, int, int, int> placeOf(const Json& record) {
    const auto item = json::read<saved::ItemRecord>(record);
    const int placed = json::toInt(item.status);
    if (placed == 0) return {item.gid, 0, 0, 0, 0, 0};
    return {item.gid, 1, item.x, item.y, item.z, json::toInt(item.o)};
  }

  static std::tuple<int, std::string, int, std::int64_t> readRoom(const Json& record) {
    const auto room = json::read<saved::RoomRecord>(record);
    return {json::toInt(room.status, -1), json::toText(room.tile), room.buildIndex, room.createTime};
  }

  /// A paper whose record still names its kind is on a wall of its room, on its own line where nothing moved it, or
  /// in storage.
  bool paperKept(const saved::ItemRecord& paper, const std::string& id, const Json& heldItems, bool inPlace) const {
    const bool named = std::ranges::any_of(json::members(json::at(damaged, "items")), [&](const auto& member) {
      const auto record = json::read<saved::ItemRecord>(member.second);
      return record.gid == paper.gid && (member.first == id || record.id == paper.id);
    });
    if (!named) return true;
    if (inPlace) return json::read<saved::ItemRecord>(json::at(heldItems, id)).wallData == paper.wallData;
    return std::ranges::any_of(json::members(heldItems), [&](const auto& member) {
      const auto held = json::read<saved::ItemRecord>(member.second);
      const bool onItsRoom = held.wallData && json::toText(held.roomId) == json::toText(paper.roomId);
      return held.gid == paper.gid && (onItsRoom || json::toInt(held.status) == 0);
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
      // Accepted: the game holds every thing, paper and room of the good file that the damage left alone.
      const Json& userData = json::at(*parsed, "UserData");
      const auto losses =
          Losses{.good = goodSave, .damaged = userData}.of(model<ItemsModel>().encode(), model<WorldModel>().encode());
      EXPECT_THAT(losses, testing::IsEmpty());
      EXPECT_EQ(player().uid(), json::toText(json::at(json::at(userData, "user"), "uid")));
      ++compared;
    }
    steps(8);
    if (round % 8 == 0) screen();
    quit();
  }
  fmt::print(
      "soak: {} damaged saves, {} of them set aside for the one before ({} no JSON), {} accepted and holding every "
      "thing, paper and room of the good file that the damage left alone\n",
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
  const Json goodData = saved();
  const Json& goodUser = goodData["user"];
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
      const auto losses = Losses{.good = goodData, .damaged = file["UserData"]}.of(model<ItemsModel>().encode(),
                                                                                   model<WorldModel>().encode());
      EXPECT_THAT(losses, testing::IsEmpty());
      EXPECT_EQ(player().uid(), json::toText(checked["user"]["uid"]));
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
      "soak: {} structurally damaged saves, each whole, repaired with nothing of the good file lost, or set aside{}\n",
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
