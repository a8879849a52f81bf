/*
 * Brings the jobs, level-up, VIP, residents and payment screens into chosen states and takes a
 * named picture of each. A test writes a save and any server replies before it starts the game,
 * then reaches the screen by taps, messages or a popup it shows itself. The pictures of one test
 * build on each other, since each step starts from the popup the last one left open.
 */
#include "base/lang/Lang.h"
#include "economy/jobs/JobStatusPopups.h"
#include "economy/jobs/JobsModel.h"
#include "economy/jobs/JobsUnit.h"
#include "economy/payment/PaymentBar.h"
#include "economy/payment/PaymentPopup.h"
#include "economy/residents/NPCSettingPopup.h"
#include "economy/residents/NPCUnits.h"
#include "shell/messages/Messages.h"
#include "support/HouseDriver.h"
#include "support/ScreenTest.h"
#include "ui/button/IconButton.h"
#include "ui/button/LabelButton.h"
#include "ui/info/JobsArea.h"
#include "ui/popup/LevelUpPopup.h"
#include "ui/popup/RewardPopup.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

struct EconomyScreens : ScreenTest {
  /// Taps the object once the popups have finished opening.
  template <class T>
  void choose() {
    settle();
    tap(get<T>(Game::popupManager().currentPopup()));
  }
};
INSTANTIATE_TEST_SUITE_P(, EconomyScreens, ScreenTest::LOCALES, ScreenTest::nameOf);

// A parameterized suite takes its parameters by fixture name, so the tests that also vary the size
// need a type of their own.
struct EconomyScreensAtBothSizes : EconomyScreens {};
INSTANTIATE_TEST_SUITE_P(, EconomyScreensAtBothSizes, ScreenTest::LOCALES_AT_BOTH_SIZES, ScreenTest::nameOf);

TEST_P(EconomyScreens, Care) {
  givenSave([](Json& save) {
    save["careItem"] = {{"clean", "1"}, {"water", "1"}, {"fix", "1"}};
    // Three hours, or 10800 seconds, have passed since the last login, and the care entries stand
    // as a finished tutorial leaves them.
    save["user"]["lastLoginTime"] = START_TIME - 3 * 3600;
  });
  play();
  shoot("care");
}

TEST_P(EconomyScreens, Jobs) {
  givenSave([](Json& save) { save["user"]["level"] = 3; });
  play();
  tap(get<JobsArea>());
  shoot("jobs");
  drag({560, 560}, {560, 130});
  shoot("jobs-scrolled");

  act([&] { model<JobsModel>().startJob(4); });
  show(make<DoingJobPopup>(4).get());
  // After four seconds the job is still running; the icon button then finishes it, with no further
  // time skipped.
  skipSeconds(4);
  shoot("job-running");
  choose<IconButton>();
  shoot("job-done");
  choose<LabelButton>();

  // Set before the tap, so that the panel opens already in guide mode.
  model<JobsModel>().isGuideMode = true;
  tap(get<JobsArea>());
  shoot("jobs-guided");
}

TEST_P(EconomyScreensAtBothSizes, LevelUp) {
  givenSave([](Json& save) { save["user"]["level"] = 3; });
  play();
  // Reaching the maximum exactly is enough to level up. The unlocked room is shown first, and the
  // level-up popup is waited for after it.
  act([&] { player().setExperience(player().maxExperience()); });
  shoot("room-unlocked");
  ASSERT_TRUE(advanceUntil([&] { return find<LevelUpPopup>() != nullptr; }));
  advanceMs(500);
  shoot("level-up-fireworks");
}

TEST_P(EconomyScreensAtBothSizes, RoomUnlockedByAReward) {
  givenSave([](Json& save) { save["user"]["level"] = 3; });
  play();
  Game::popupManager().addToQueue(make<RewardPopup>(Lang::getWord("jobs", "finish_job"), Reward{.exp = 500}).get());
  choose<LabelButton>();
  advanceMs(400);
  snap("room-unlocked-by-reward");
  ASSERT_TRUE(advanceUntil([&] { return find<LevelUpPopup>() != nullptr; }));
  shoot("level-up-after-room-unlocked");
}

TEST_P(EconomyScreensAtBothSizes, VIP) {
  givenSave([](Json& save) { save["user"]["cash"] = 500; });
  // Both replies are set up before the game starts, because login happens during the start. The
  // second moves the expiry on by three months, as a renewal would.
  reply(CallName::LOGIN, {{"vipStatus", true}, {"vipDays", 2}, {"vipExpire", "2026-01-09"}});
  reply(CallName::VIP, {{"vipStatus", true}, {"vipExpire", "2026-04-09"}});
  play();
  shoot("vip-notice");
  choose<LabelButton>();
  shoot("vip");
  choose<IconButton>();
  shoot("vip-confirm");
  choose<LabelButton>();
  shoot("vip-reward");
}

TEST_P(EconomyScreensAtBothSizes, Residents) {
  givenSave();
  play();
  show(make<NPCSettingPopup>().get());
  shoot("residents");

  quit();
  givenSave([](Json& save) {
    const Json showpiece = HouseDriver::showpiece();
    // Only these three sections come from the showpiece; the rest of the save stays as it was
    // given.
    for (const char* section : {"houses", "items", "residents"}) save[section] = showpiece[section];
  });
  play();
  show(make<NPCSettingPopup>().get());
  settle();
  tap(findAll<NPCSelectorUnit>().at(2));
  tap(get<NPCSettingPopup>().nameLabel());
  // The caret goes to the end, so the typed text lengthens the name already there.
  key(Key::END);
  type("是住在這裡的好鄰居");
  shoot("residents-all-rooms");
}

TEST_P(EconomyScreens, Packs) {
  givenSave([](Json& save) { save["user"]["createTime"] = START_TIME; });
  play();
  send(MoneyAreaMessage::CASH_BUTTON_CLICK);
  shoot("packs-doubled");
  // Built directly with its status, the last day needs no older account or moved clock.
  show(make<PaymentPopup>(PaymentStatus::DOUBLE_LAST_DAY, START_TIME).get());
  shoot("packs-last-day");
  choose<PaymentBar>();
  shoot("packs-bought");
  send(MoneyAreaMessage::CASH_BUTTON_CLICK);
  shoot("packs");

  // The new size is set before the restart, which starts the game with it.
  options.width = 1024;
  options.height = 768;
  restart();
  send(MoneyAreaMessage::CASH_BUTTON_CLICK);
  shoot("packs-narrow-screen");
}

}  // namespace
}  // namespace velmora
