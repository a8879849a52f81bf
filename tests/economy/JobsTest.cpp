/*
 * Plays the jobs: the player picks one from a list, waits for it or pays to finish early, and
 * collects the coins. Most tests either start a job through the popups or load a save with one
 * running, then move the clock and check popup, purse and saved state. A job goes from idle to
 * doing to done and back to idle when collected. Other tests cover the scrolling of the list and
 * the guide mode, in which a single button works.
 */
#include "economy/EconomyTest.h"
#include "economy/jobs/JobStatusPopups.h"
#include "economy/jobs/JobsModel.h"
#include "economy/jobs/JobsPopup.h"
#include "economy/jobs/JobsUnit.h"
#include "economy/vip/VIPNoticePopup.h"
#include "economy/vip/VIPPopup.h"
#include "missions/MissionGuideMessage.h"
#include "missions/guides/ArrowMotion.h"
#include "platform/extensions/LocalNotifications.h"
#include "ui/button/LabelButton.h"
#include "ui/info/JobsArea.h"
#include "ui/list/ScrollList.h"
#include "ui/popup/CostErrorPopup.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// 60 s for 120 coins, 300 s for 350, 1,800 s from level 5, and one for VIPs.
enum Job { DOG = 1, FLOWERS = 2, BREAD = 4, PHOTO_SHOOT = 9 };

struct JobsTest : EconomyTest {
  JobsModel& jobs() const { return model<JobsModel>(); }

  void openJobs() {
    tap(get<JobsArea>().button.get());
    settle();
  }

  // Gives null for a type that is not in the list. A locked card is found, but its button is null,
  // so startJob() needs an unlocked one.
  JobsUnit* card(int type) const {
    for (JobsUnit* unit : findAll<JobsUnit>()) {
      if (unit->vo.type == type) return unit;
    }
    return nullptr;
  }

  void startJob(int type) {
    tap(card(type)->button());
    settle();
  }

  // A negative secondsAgo puts the start of the job into the future.
  void beginWithJob(int type, int secondsAgo, int cash = START_CASH) {
    begin(1, [&](Json& save) {
      save["job"] = {{"jobType", type}, {"startTime", wallSeconds() - secondsAgo}, {"status", "doingJob"}};
      save["user"]["cash"] = cash;
    });
  }

  double scrolled() const { return get<ScrollList>().scrolled(); }
};

TEST_F(JobsTest, AJobRunsAcrossARestartAndIsCollectedOnce) {
  begin(1);
  openJobs();
  startJob(FLOWERS);
  ASSERT_TRUE(isOnTop<DoingJobPopup>());
  EXPECT_TRUE(shows("00:05:00"));

  const auto end = jobs().startTime() + 300;
  restart(200);
  openJobs();
  // Stops two seconds before the end, so that the next four carry the clock across it.
  skipSeconds(end - Game::now() - 2);
  EXPECT_TRUE(isOnTop<DoingJobPopup>());
  skipSeconds(4);
  EXPECT_TRUE(isOnTop<FinishJobPopup>());
  EXPECT_THAT(soundsPlayed(), Contains("JOB_OVER"));

  restart(1000);
  EXPECT_NE(findNamed("NoticeIcon", &get<JobsArea>()), nullptr);
  openJobs();
  // A second finish popup waits behind the first, so Collect can be pressed twice for one job; the
  // pay must come once.
  act([] { Game::popupManager().addToQueue(make<FinishJobPopup>(FLOWERS).get()); });
  choose("Collect");
  choose("Collect");
  EXPECT_EQ(player().coin(), START_COIN + 350);
  EXPECT_EQ(findNamed("NoticeIcon", &get<JobsArea>()), nullptr);

  restart();
  EXPECT_EQ(player().coin(), START_COIN + 350);
  // Collecting changes only the status; type and start time stay as they were.
  EXPECT_EQ(saved()["job"], Json({{"jobType", FLOWERS}, {"startTime", end - 300}, {"status", "idle"}}));
}

TEST_F(JobsTest, FinishingEarlyCostsWhatTheTableSays) {
  beginWithJob(BREAD, 1000, 1);
  openJobs();
  // 800 of the 1,800 s are left, which costs 2, one more than the player has.
  EXPECT_THAT(texts(topPopup()), Contains("2"));
  choose("Finish now");
  EXPECT_TRUE(isOnTop<CostErrorPopup>());
  EXPECT_EQ(jobs().status(), JobStatus::DOING_JOB);
  EXPECT_THAT(spendLog(), IsEmpty());

  tapCross();
  openJobs();
  skipSeconds(505);
  // After 505 s more, fewer than 300 s are left and the price has dropped to 1.
  EXPECT_THAT(texts(topPopup()), Contains("1"));
  choose("Finish now");
  EXPECT_EQ(player().cash(), 0);
  EXPECT_THAT(spendLog(), ElementsAre("207:1"));
  ASSERT_TRUE(isOnTop<FinishJobPopup>());
  choose("Collect");
  EXPECT_EQ(topPopup(), nullptr);
  // Passes the time at which the job would have ended by itself; it must not finish a second time.
  skipSeconds(400);
  EXPECT_EQ(jobs().status(), JobStatus::IDLE);
}

TEST_F(JobsTest, FinishingIsNotFreeBeforeTheFirstTickOfARun) {
  beginWithJob(BREAD, 1000);
  quit();
  launch();
  ASSERT_TRUE(advanceUntil([&] { return isUp(); }));
  // The message goes out as soon as the game is up. The price must already reflect the 800 s left
  // and not a remaining time of zero.
  send(CommonMessage::HANDLE_JOB_MESSAGE, make<JobEvent>(JobEvent::QUICK_FINISH_JOB, JobVO{.type = BREAD}).get());
  EXPECT_EQ(player().cash(), START_CASH - 2);
}

// The device's clock was set back a day after the job began: it runs its length from now, and is priced so.
TEST_F(JobsTest, AStartAheadOfTheClockRunsTheJobsLengthFromNow) {
  beginWithJob(FLOWERS, -Game::DAY_SECOND, 10);
  openJobs();
  EXPECT_TRUE(shows("00:05:00"));
  EXPECT_THAT(texts(topPopup()), Contains(std::to_string(Config::JOB().getQuickFinishCost(300))));
  EXPECT_EQ(saved()["job"]["startTime"], jobs().startTime());
  EXPECT_LE(jobs().startTime(), Game::now());

  skipSeconds(200);
  // 200 of the 300 s have passed, so 100 s are left, and the price below is worked out for those.
  EXPECT_TRUE(shows("00:01:40"));
  const int cost = Config::JOB().getQuickFinishCost(100);
  EXPECT_THAT(texts(topPopup()), Contains(std::to_string(cost)));
  choose("Finish now");
  EXPECT_EQ(player().cash(), 10 - cost);
  EXPECT_TRUE(isOnTop<FinishJobPopup>());
}

TEST_F(JobsTest, AJobThatEndsInTheBackgroundNotifies) {
  beginWithJob(DOG, 0);
  deactivate();
  skipSeconds(50);
  EXPECT_THAT(service<LocalNotifications>().posted(), IsEmpty());
  // The job takes 60 s: there was no notice after 50 s, and there is one after 65 s.
  skipSeconds(15);
  EXPECT_TRUE(service<LocalNotifications>().posted().contains("collection"));
  EXPECT_EQ(saved()["job"]["status"], "doneJob");
}

TEST_F(JobsTest, TheListLocksByLevelAndMembershipAndAnOddTableStillPlays) {
  editConfig([](Json& data) {
    // Gives the first job, DOG, a duration of zero.
    data["configMap"]["jobs"][0][1] = 0;
    data["configMap"]["jobs"].push_back({11, 30, 1, 1, 0});
    data["configMap"]["jobs"].push_back({12, 30, 1, 1, 0});
  });
  // No job in the table has type 77. It still ends and can be collected, but pays nothing.
  beginWithJob(77, 0);
  skipSeconds(2);
  openJobs();
  choose("Collect");
  EXPECT_EQ(player().coin(), START_COIN);

  openJobs();
  EXPECT_EQ(findAll<JobsUnit>().size(), 10U);
  // BREAD needs level 5 and the player has level 1.
  EXPECT_EQ(card(BREAD)->button(), nullptr);
  startJob(PHOTO_SHOOT);
  EXPECT_TRUE(isOnTop<VIPNoticePopup>());
  EXPECT_EQ(jobs().status(), JobStatus::IDLE);
  choose("Become a VIP");
  EXPECT_TRUE(isOnTop<VIPPopup>());
  tapCross();

  // A job without duration.
  openJobs();
  startJob(DOG);
  skipSeconds(2);
  EXPECT_TRUE(isOnTop<FinishJobPopup>());
}

TEST_F(JobsTest, DraggingScrollsWithinTheListAndEndsWhereverItIsLetGo) {
  begin(30);
  openJobs();
  const Point button = card(DOG)->button()->globalBounds().center();
  drag(button, button - Point{0, 120});
  // scrolled() is in the list's own units; the popup's vertical scale turns it into the 120 pixels
  // of the drag.
  EXPECT_NEAR(scrolled() * topPopup()->globalMatrix().d, 120, 1);
  EXPECT_EQ(jobs().status(), JobStatus::IDLE);

  const Point moved = card(FLOWERS)->button()->globalBounds().center();
  drag(moved, moved - Point{0, 60}, 40);
  EXPECT_EQ(jobs().status(), JobStatus::IDLE) << "a slow drag is no tap either";

  // The pointer is let go away from where it was pressed. The later move without a press must not
  // go on dragging the list.
  drag({500, 200}, {20, 600});
  EXPECT_EQ(scrolled(), 0);
  movePointer({20, 100});
  frames(2);
  EXPECT_EQ(scrolled(), 0);

  drag({500, 560}, {20, 10});
  for (int notch = 0; notch < 3; ++notch) wheel({500, 300}, -1);
  // The far end of the list, 635: the drag goes well past it and the wheel adds three notches, but
  // neither moves the list further.
  EXPECT_EQ(scrolled(), 4 * 216 + 210 - 439);
  startJob(8);
  EXPECT_EQ(jobs().jobType(), 8);
}

TEST_F(JobsTest, GuideModeLeavesOnlyTheButtonWithTheArrow) {
  begin(1);
  int shown = 0;
  count(MissionGuideMessage::JOBS_POPUP_SHOW_COMPLETED, shown);
  jobs().isGuideMode = true;
  openJobs();
  EXPECT_EQ(shown, 1);
  drag({500, 500}, {500, 200});
  EXPECT_EQ(scrolled(), 0);
  // The arrow is on DOG, so this press must do nothing.
  startJob(FLOWERS);

  const auto pressOnlyButton = [&](const std::function<void()>& pressIt) {
    const PopupBase* popup = topPopup();
    // The cross is dead in guide mode and the same popup stays on top.
    tapCross();
    EXPECT_EQ(topPopup(), popup);
    EXPECT_EQ(findAll<Arrow>().size(), 1U);
    pressIt();
  };
  pressOnlyButton([&] { startJob(DOG); });
  pressOnlyButton([&] { choose("Finish now"); });
  pressOnlyButton([&] { choose("Collect"); });
  // Only the 120 coins of DOG were paid, which shows that FLOWERS never started.
  EXPECT_EQ(player().coin(), START_COIN + 120);
  EXPECT_EQ(find<Arrow>(), nullptr);
  EXPECT_TRUE(jobs().isShowJobsPopup && jobs().isShowDoingPopup && jobs().isShowFinishPopup);
}

}  // namespace
}  // namespace velmora
