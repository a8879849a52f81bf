#include <fmt/format.h>

#include "house/items/ItemsModel.h"
#include "platform/wire/SavedData.h"
#include "shell/manager/UserDataCheck.h"
#include "soak/Monkey.h"
#include "soak/Soak.h"

namespace velmora::soak {
namespace {

/// Random taps find their way out of any screen, and through any step of the tutorial, in far fewer.
constexpr int MOST_STEPS_HELD = 4000;
constexpr int STEPS_PER_PLAYER = 5000;

struct RandomPlayTest : testing::TestWithParam<int>, Monkey {
  RandomPlayTest() : Monkey(seedFor(GetParam())) { failures = 0.1; }

  /// Every thing that the player owns, by its id.
  std::map<int, std::string> house() const {
    std::map<int, std::string> things;
    const auto note = [&](const ItemData& item) {
      const bool placed = item.status == ItemStatus::ACTIVE;
      const auto where =
          placed ? fmt::format("{} {} {} {}", item.x, item.y, item.z, static_cast<int>(item.o)) : "stored";
      EXPECT_TRUE(things.try_emplace(item.id, item.gid() + " " + where).second) << "Two items have the id " << item.id;
    };
    for (const auto& thing : model<ItemsModel>().placedItems()) note(thing->itemData());
    for (const auto& item : model<ItemsModel>().itemsInStorageList()) note(*item);
    return things;
  }

  void restartAndCompare() {
    deactivate();
    const auto before = house();
    const int coin = player().coin();
    const int cash = player().cash();
    // Going into the background writes everything. The file is read as it was left, since `saved()` would let a
    // second pass, in which the game may still pay the player.
    Json written = json::at(storeFile("UserData"), "UserData");
    EXPECT_EQ(json::at(json::at(written, "user"), "coin"), coin);
    // What the game writes is what the server takes: a save that reads whole.
    const auto verdict = saved::check(written, savedDataRules());
    EXPECT_TRUE(verdict.whole()) << verdict.reason();
    // The device's clock is now and then set back.
    restart(random.below(8) == 0 ? -random.below(100000) : random.below(2) * random.below(200000));
    EXPECT_EQ(house(), before);
    // A mission that is fulfilled at the start pays at once.
    EXPECT_GE(player().coin(), coin);
    EXPECT_GE(player().cash(), cash);
    ++restarts;
  }

  void disturb() {
    const int roll = random.below(1200);
    if (roll < 4) restartAndCompare();
    if (roll >= 4 && roll < 10) leaveAndReturn(random.below(1000));
    if (roll == 10) {
      kill();
      play();
    }
    if (roll > 1180) screen();
  }

  void playOnePlayer(int steps) {
    play();
    for (int held = 0; steps > 0 && !HasFailure(); --steps) {
      step();
      held = isFree() ? 0 : held + 1;
      longestHold = std::max(longestHold, held);
      // A restart might be what frees the player, and they must not need one.
      if (held < MOST_STEPS_HELD / 20) disturb();
      EXPECT_LT(held, MOST_STEPS_HELD) << "The game is locked";
      EXPECT_GE(std::min(player().coin(), player().cash()), 0);
    }
    if (HasFailure()) saveScreenshot(fmt::format("soak-failure-{}", GetParam()));
    restartAndCompare();
    quit();
  }

  int restarts = 0;
  int longestHold = 0;
};
INSTANTIATE_TEST_SUITE_P(, RandomPlayTest, EACH_SHARE);

TEST_P(RandomPlayTest, NeverCrashesLocksOrLosesTheHouse) {
  const int total = countOf(3200, 200'000);
  for (int done = 0; done < total && !HasFailure(); done += STEPS_PER_PLAYER) {
    options.profile.name = fmt::format("player{}", done);
    if ((done / STEPS_PER_PLAYER + GetParam()) % 2 == 1) givenAdvancedSave();
    playOnePlayer(std::min(STEPS_PER_PLAYER, total - done));
  }
  fmt::print("soak: {} random steps, {} restarts compared, held for at most {} steps\n", total, restarts, longestHold);
}

}  // namespace
}  // namespace velmora::soak
