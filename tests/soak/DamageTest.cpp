#include <fmt/format.h>

#include "platform/io/Files.h"
#include "soak/Monkey.h"
#include "soak/Mutation.h"
#include "soak/Soak.h"

namespace velmora::soak {
namespace {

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
  for (int round = 0; round < total && !HasFailure(); ++round) {
    Json file = Json::parse(good);
    mutateValues(file[random.below(6) == 0 ? "FlagData" : "UserData"], random);
    const std::string damaged = random.below(10) == 0 ? mutateBytes(good, random) : json::dump(file);
    SCOPED_TRACE(Json::diff(Json::parse(good), file).dump());
    replaceFile(std::filesystem::path(saveFile()).replace_extension(".previous"), good);
    replaceFile(saveFile(), damaged);
    play();
    if (!json::parse(damaged)) {
      EXPECT_EQ(saved()["items"].size(), goodSave["items"].size());
    }
    steps(8);
    if (round % 8 == 0) screen();
    quit();
  }
  fmt::print("soak: {} damaged saves\n", total);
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
