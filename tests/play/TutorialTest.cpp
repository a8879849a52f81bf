#include <random>

#include "config/Config.h"
#include "houseview/input/MapController.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "missions/MissionsModel.h"
#include "missions/guides/ArrowMotion.h"
#include "support/TutorialDriver.h"
#include "ui/button/ButtonBase.h"

namespace velmora {
namespace {

struct WholeTutorial : TutorialTest {
  WholeTutorial() { useStandInServer(); }

  void expectEveryGuideDone() {
    for (const auto& mission : missions().allActivedList()) EXPECT_FALSE(mission->silence()) << mission->mid();
    for (const int mid : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14})
      EXPECT_TRUE(missions().isMissionComplete(mid)) << mid;
    EXPECT_TRUE(isFree());
  }
};

struct TutorialOnScreen : WholeTutorial, testing::WithParamInterface<std::tuple<int, int, const char*, bool>> {};
INSTANTIATE_TEST_SUITE_P(, TutorialOnScreen,
                         testing::Values(std::tuple(1024, 768, "en_US", true), std::tuple(1280, 720, "zh_TW", true),
                                         std::tuple(2400, 1080, "en_US", true), std::tuple(1280, 720, "en_US", false)));

TEST_P(TutorialOnScreen, ANewPlayerIsLedThroughEveryGuide) {
  std::tie(options.width, options.height, options.locale, options.extensions) = GetParam();
  play();
  playWholeTutorial();
  expectEveryGuideDone();
  EXPECT_EQ(textsRead.size(), std::set(textsRead.begin(), textsRead.end()).size()) << "Nothing is said twice";
  EXPECT_EQ(textsRead.size(), 40U) << testing::PrintToString(textsRead);
  EXPECT_EQ(std::ranges::count(analytics(), "finishGuide level:4"), options.extensions ? 1 : 0);
  for (const Json care = saved()["careItem"]; const Json& isOn : care) EXPECT_TRUE(json::isOne(isOn));
}

/// What is wrong with where an arrow points, if anything.
struct ArrowAim {
  static bool isControl(const DisplayObject* object) {
    return dynamic_cast<const ButtonBase*>(object) != nullptr || object->handCursor();
  }
  static bool isWithin(const DisplayObject* inner, const DisplayObject* outer) {
    for (const DisplayObject* each = inner; each != nullptr; each = each->parent()) {
      if (each == outer) return true;
    }
    return false;
  }

  static const DisplayObject* otherControlAt(Point point, const DisplayObject* target,
                                             const std::vector<DisplayObject*>& shown) {
    for (const DisplayObject* other : shown) {
      if (isControl(other) && !isWithin(other, target) && !isWithin(target, other) &&
          other->globalBounds().contains(point))
        return other;
    }
    return nullptr;
  }

  static constexpr int SAMPLES = 10;

  /// The arrow's point comes to rest inside its target, and nowhere on its swing does it lie on another control.
  static std::string problemOf(const Arrow& arrow, const std::vector<DisplayObject*>& shown) {
    const DisplayObject* target = arrow.target();
    for (int step = 0; step <= SAMPLES; ++step) {
      const Point tip = arrow.pointsAt() + (arrow.swingsFrom() - arrow.pointsAt()) * (1.0 * step / SAMPLES);
      if (const DisplayObject* other = otherControlAt(tip, target, shown))
        return "its point swings over " + describe(other);
    }
    if (!target->globalBounds().contains(arrow.pointsAt())) return "its point misses its target";
    return {};
  }

  static std::string describe(const DisplayObject* object) {
    return object->name().empty() ? typeid(*object).name() : object->name();
  }
};

struct ArrowsOnScreen : WholeTutorial, testing::WithParamInterface<std::pair<int, int>> {};
INSTANTIATE_TEST_SUITE_P(, ArrowsOnScreen,
                         testing::Values(std::pair(1280, 720), std::pair(960, 640), std::pair(1024, 768),
                                         std::pair(2400, 1080), std::pair(800, 480)));

TEST_P(ArrowsOnScreen, EveryArrowMeetsItsOwnTarget) {
  std::tie(options.width, options.height) = GetParam();
  std::map<std::string, std::string> problems;
  std::set<std::string> checked;
  // A spot on the floor is meant for the thing held: wherever along its swing the player taps, it goes down.
  const auto problemOfSpot = [this](const Arrow& arrow) -> std::string {
    auto* held = dynamic_cast<Item*>(control().stuffPanelItem());
    if (held == nullptr) return "it points at the floor with nothing held";
    const IsoPoint before = held->mapPosition();
    std::string problem;
    for (int step = 0; step <= ArrowAim::SAMPLES && problem.empty(); ++step) {
      const Point tap = arrow.pointsAt() + (arrow.swingsFrom() - arrow.pointsAt()) * (1.0 * step / ArrowAim::SAMPLES);
      held->setPosition(ScreenUtil::tileToWorld(ScreenUtil::worldToTile(map().localToIso(map().globalToLocal(tap)))));
      if (!control().canPlace(*held))
        problem = step == 0 ? "its point is on no free cell" : "its swing leaves the free cells";
    }
    held->setPosition(before);
    return problem;
  };
  onArrow = [&](const Arrow& arrow, const std::string& key) {
    const std::string name = key + " at " + (arrow.target() ? ArrowAim::describe(arrow.target()) : "a spot");
    checked.insert(name);
    const std::string problem = arrow.target() ? ArrowAim::problemOf(arrow, shown()) : problemOfSpot(arrow);
    if (!problem.empty()) problems[name] = problem;
  };
  play();
  playWholeTutorial();
  EXPECT_GE(checked.size(), 19U) << testing::PrintToString(checked);
  EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(WholeTutorial, ARestartAtEveryStepLosesNoGuide) {
  std::set<std::string> interrupted;
  onText = [&](const std::string& key) {
    if (interrupted.insert(key).second) restart(5);
  };
  play();
  playWholeTutorial();
  expectEveryGuideDone();
}

TEST_F(WholeTutorial, ACrashRightAfterThePurchaseAsksForNoSecondSofa) {
  hurries = true;
  play();
  followUntilText("1-6-2");
  saved();
  followUntilText("1-7");
  kill();
  ASSERT_EQ(saved()["missions"][0]["progress"][0], 3);
  restart();
  EXPECT_NE(shownText(), "1-6");
  finishGuide(BUILD_ROOM);
  EXPECT_EQ(player().cash(), 22) << "A gem each for the sofa, the job and the room";
}

TEST_F(WholeTutorial, ANewPlayerMayStillEnterAnInviteCodeAndGetsNoFriendMissionYet) {
  play();
  EXPECT_FALSE(player().hasInviteCode());
  for (const auto& mission : missions().allActivedList()) EXPECT_NE(mission->type(), MissionType::FRIEND);
}

TEST_F(WholeTutorial, LevelThreeComesWithinMinutesAndForFree) {
  play();
  const int gems = player().cash();
  finishGuide(COLLECTION);
  EXPECT_EQ(player().level(), 1);
  followUntilText("7-1");
  EXPECT_EQ(player().cash(), gems);
  EXPECT_GT(player().coin(), 1000);
  EXPECT_LT(wallSeconds() - START_TIME, 10 * 60);

  for (const ItemVO* item : Config::ITEMS().itemList()) {
    if (item->subCate() != "sofa" || item->level() > 1) continue;
    EXPECT_GT(item->deliverTime(), 0) << item->gid();
    EXPECT_LT(Config::QUICK_DELIVER().getRewardExpByItemStar(item->star()), Config::USER_LEVEL().getEXP(1))
        << item->gid();
  }
}

struct StrayTaps : WholeTutorial, testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, StrayTaps, testing::Range(1, 4));

TEST_P(StrayTaps, NeverLockTheGame) {
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  std::set<std::string> disturbed;
  onText = [&](const std::string& key) {
    if (!disturbed.insert(key).second) return;
    for (int count = 0; count < 12 && shownText() == key; ++count) {
      tap(Point{1.0 * (random() % 1280), 1.0 * (random() % 720)});
    }
  };
  play();
  finishGuide(FRIEND_PANEL);
  finishGuide(CLEAN);
}

}  // namespace
}  // namespace velmora
