/*
 * Checks the coin bag, which fills over time and is emptied with a tap. The start puts a bag into
 * the save that is 10 s short of full. Its clock has no effect until a CollectionArea has been
 * placed, and the two tests cover the time before and after that.
 */
#include "economy/EconomyTest.h"
#include "economy/collection/CollectionArea.h"
#include "economy/collection/CollectionModel.h"
#include "ui/info/InfoPart.h"

namespace velmora {
namespace {

struct CollectionTest : EconomyTest {
  static Json runningBag() {
    return {{"isCompleted", false},
            {"startAt", START_TIME - 3590},
            {"timeDuration", 3600},
            {"maxTimeDuration", 3600},
            {"collectionCoin", 7}};
  }

  void SetUp() override {
    begin(1, [](Json& save) { save["collection"] = runningBag(); });
  }
};

TEST_F(CollectionTest, TheBagRestsInPlayAndKeepsWhatReplacedDataLeavesOut) {
  skipSeconds(20);
  Json other = saved();
  // Only the duration is given; the other four fields must keep their values.
  other["collection"] = {{"timeDuration", 60}};
  replaceUserData(other);
  Json expected = runningBag();
  expected["timeDuration"] = 60;
  EXPECT_EQ(saved()["collection"], expected);
}

TEST_F(CollectionTest, OnceItsAreaIsPlacedTheBagFillsPaysAndNeverGetsQuicker) {
  CollectionArea* area = nullptr;
  act([&] { (area = model<InfoPart>().addNew<CollectionArea>().get())->moveTo(500, 500); });
  EXPECT_FALSE(area->bag->visible());
  skipSeconds(12);
  tap(area->bag.get());
  // The 12 s have filled the bag. It pays the home value, not the 7 coins in the save.
  EXPECT_EQ(player().coin(), START_COIN + player().homeValue());
  EXPECT_FALSE(area->bag->visible());
  // The next round takes the full 3,600 s again.
  EXPECT_TRUE(shows("01:00:00"));
}

}  // namespace
}  // namespace velmora
