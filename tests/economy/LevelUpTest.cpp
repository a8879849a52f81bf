#include <fmt/format.h>

#include "economy/EconomyTest.h"
#include "house/rooms/WorldModel.h"
#include "shell/app/GameView.h"
#include "ui/info/NewsArea.h"
#include "ui/popup/CongratulateNoticePopup.h"
#include "ui/popup/LevelUpPopup.h"

namespace velmora {
namespace {

using testing::Contains;

struct LevelUpTest : EconomyTest {
  void gain(int experience) {
    act([&] { player().setExperience(player().experience() + experience); });
    settle();
  }

  void closeLevelPopup(int level) {
    ASSERT_TRUE(isOnTop<LevelUpPopup>());
    EXPECT_TRUE(shows(fmt::format("level {}!", level)));
    act([] { topPopup()->close(); });
  }

  int unlockedRooms() const { return model<WorldModel>().home().getUnlockRoomNum(); }
  int effectsShown() const { return get<GameView>().effectLayer()->numChildren(); }
};

TEST_F(LevelUpTest, SeveralLevelsAtOnceUnlockRoomsAndAnnounceThemselvesInOrder) {
  begin(1);
  gain(30 + 70 + 110);
  EXPECT_GT(unlockedRooms(), 0);
  EXPECT_NE(find<NewsArea>(), nullptr);
  EXPECT_THAT(soundsPlayed(), Contains("LEVEL_UP").Times(3));

  closeLevelPopup(2);
  settle();
  closeLevelPopup(3);
  EXPECT_TRUE(isOnTop<CongratulateNoticePopup>());
  ASSERT_TRUE(advanceUntil([] { return isOnTop<LevelUpPopup>(); }));
  settle();
  EXPECT_TRUE(shows("Now in the shop"));
  EXPECT_GT(effectsShown(), 0);
  closeLevelPopup(4);
  EXPECT_EQ(effectsShown(), 0);
  EXPECT_EQ(topPopup(), nullptr);

  restart();
  EXPECT_GT(unlockedRooms(), 0);
}

TEST_F(LevelUpTest, TheSecondLevelLeavesRoomsAndFriendsLocked) {
  begin(1);
  gain(30);
  closeLevelPopup(2);
  EXPECT_EQ(topPopup(), nullptr);
  EXPECT_EQ(unlockedRooms(), 0);
  EXPECT_EQ(find<NewsArea>(), nullptr);
}

}  // namespace
}  // namespace velmora
