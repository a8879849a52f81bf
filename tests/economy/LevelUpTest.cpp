/*
 * Raises the player's experience in a running game and checks the popups, unlocked rooms, sounds
 * and effects that follow. A test adds experience straight to the player or through a reward
 * popup, lets the game settle and then looks at the popup on top. Popups come one at a time, so
 * each level's popup has to be closed before the next can be expected.
 */
#include <fmt/format.h>

#include "base/popup/ColorPopupMasker.h"
#include "economy/EconomyTest.h"
#include "house/rooms/WorldModel.h"
#include "shell/app/GameView.h"
#include "ui/button/LabelButton.h"
#include "ui/info/NewsArea.h"
#include "ui/popup/CongratulateNoticePopup.h"
#include "ui/popup/LevelUpPopup.h"
#include "ui/popup/MessagePopup.h"
#include "ui/popup/RewardPopup.h"

namespace velmora {
namespace {

using testing::Contains;

struct LevelUpTest : EconomyTest {
  void gain(int experience) {
    act([&] { player().setExperience(player().experience() + experience); });
    settle();
  }

  void closeLevelPopup(int level) {
    // A failed assertion leaves only this helper, so the popup stays open and the calling test
    // goes on.
    ASSERT_TRUE(isOnTop<LevelUpPopup>());
    EXPECT_TRUE(shows(fmt::format("level {}!", level)));
    act([] { topPopup()->close(); });
  }

  int unlockedRooms() const { return model<WorldModel>().home().getUnlockRoomNum(); }
  int effectsShown() const { return get<GameView>().effectLayer()->numChildren(); }
};

TEST_F(LevelUpTest, SeveralLevelsAtOnceUnlockRoomsAndAnnounceThemselvesInOrder) {
  begin(1);
  // These 210 points lead from level 1 to level 4 in a single call, hence three sounds and three
  // popups; 30 alone reach level 2.
  gain(30 + 70 + 110);
  EXPECT_GT(unlockedRooms(), 0);
  EXPECT_NE(find<NewsArea>(), nullptr);
  EXPECT_THAT(soundsPlayed(), Contains("LEVEL_UP").Times(3));

  closeLevelPopup(2);
  settle();
  closeLevelPopup(3);
  EXPECT_TRUE(isOnTop<CongratulateNoticePopup>());
  // Nobody closes the notice: it has to go by itself before the popup of level 4 comes up.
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

TEST_F(LevelUpTest, TheRoomNoticeIsNeverBeneathTheMaskOfAnotherPopup) {
  begin(3);
  Game::popupManager().addToQueue(make<RewardPopup>("", Reward{.exp = 500}).get());
  settle();
  tap(get<LabelButton>(topPopup()));
  ASSERT_TRUE(advanceUntil([] { return isOnTop<CongratulateNoticePopup>(); }));
  act([] { Game::popupManager().addToStack(make<MessagePopup>("Saved").get()); });
  const auto maskIsBelowTheNotice = [&] {
    const auto* notice = find<CongratulateNoticePopup>();
    if (notice == nullptr) return true;
    const Sprite* layer = notice->parent();
    // Children with a higher index are drawn above, so only those after the notice could cover it.
    for (int index = layer->childIndex(notice) + 1; index < layer->numChildren(); ++index) {
      if (dynamic_cast<const IPopupMasker*>(layer->childAt(index)) != nullptr) return false;
    }
    return true;
  };
  bool noticeStaysClear = true;
  ASSERT_TRUE(advanceUntil([&] {
    // Once false this stays false, so a single bad moment during the wait is remembered.
    noticeStaysClear = noticeStaysClear && maskIsBelowTheNotice();
    return isOnTop<MessagePopup>() || isOnTop<LevelUpPopup>();
  }));
  EXPECT_TRUE(noticeStaysClear);
  EXPECT_EQ(find<CongratulateNoticePopup>(), nullptr);
  EXPECT_TRUE(isOnTop<MessagePopup>()) << "What came while the notice showed is next";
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
