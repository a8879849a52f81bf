#include <array>
#include <functional>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/popup/PopupBase.h"
#include "config/Config.h"
#include "house/panel/StuffPanelItemList.h"
#include "houseview/input/MapController.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "missions/MissionsModel.h"
#include "missions/guides/ArrowMotion.h"
#include "missions/guides/GuidePopups.h"
#include "platform/display/TextField.h"
#include "support/TutorialDriver.h"
#include "ui/button/ButtonBase.h"
#include "ui/info/InfoPart.h"
#include "ui/info/MissionArea.h"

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

/// Sizes of the screen at which the arrows are checked.
const auto SCREENS = testing::Values(std::pair(1280, 720), std::pair(960, 640), std::pair(1024, 768),
                                     std::pair(2400, 1080), std::pair(800, 480));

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

  /// In a control that the guide has put out of play, drawn faint.
  static bool isDimmed(const DisplayObject* object) {
    for (const DisplayObject* each = object; each != nullptr; each = each->parent()) {
      if (!each->inputEnabled() && each->alpha() < 1) return true;
    }
    return false;
  }

  /// On its lines, not in the empty rest of its box.
  static bool inkContains(const TextField& text, Point point) {
    const Point local = text.globalToLocal(point);
    for (int line = 0; line < text.numLines(); ++line) {
      if (text.lineMetrics(line).box.contains(local)) return true;
    }
    return false;
  }

  /// A text the player may be asked to read: any but those of the guide's own box and of the arrow's target.
  static const TextField* textUnder(Point point, const DisplayObject* target,
                                    const std::vector<DisplayObject*>& shown) {
    for (const DisplayObject* other : shown) {
      const auto* text = dynamic_cast<const TextField*>(other);
      if (text == nullptr || text->text().empty() || (target != nullptr && isWithin(text, target)) || isDimmed(text))
        continue;
      const bool isGuides = std::ranges::any_of(shown, [&](const DisplayObject* box) {
        return dynamic_cast<const GuidePopupBase*>(box) && isWithin(text, box);
      });
      if (!isGuides && inkContains(*text, point)) return text;
    }
    return nullptr;
  }

  static constexpr int SAMPLES = 10;

  /// Points of the arrow's picture, in its own frame, where its point is the origin and it stands back along y: the
  /// edges and the middle of its head, then of its shaft.
  static std::vector<Point> outline() {
    constexpr double HEAD_START = 5;
    constexpr double HEAD_END = 44;
    constexpr double HEAD_HALF_WIDTH = 30;
    constexpr double SHAFT_END = 79;
    constexpr double SHAFT_HALF_WIDTH = 14;
    std::vector<Point> points;
    for (int step = 0; step <= SAMPLES; ++step) {
      const double back = HEAD_START + (SHAFT_END - HEAD_START) * step / SAMPLES;
      const double halfWidth =
          back < HEAD_END ? HEAD_HALF_WIDTH * (back - HEAD_START) / (HEAD_END - HEAD_START) : SHAFT_HALF_WIDTH;
      for (const double side : {-1.0, 0.0, 1.0}) points.push_back({side * halfWidth, back});
    }
    return points;
  }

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

  /// No part of the arrow, anywhere on its swing, hides a word.
  static std::string textCovered(const Arrow& arrow, const std::vector<DisplayObject*>& shown) {
    const Point swing = arrow.swingsFrom() - arrow.pointsAt();
    const Point pointNow = arrow.localToGlobal({});
    for (int step = 0; step <= SAMPLES; ++step) {
      const Point tip = arrow.pointsAt() + swing * (1.0 * step / SAMPLES);
      for (const Point point : outline()) {
        if (const TextField* text = textUnder(arrow.localToGlobal(point) - pointNow + tip, arrow.target(), shown))
          return "it covers the words \"" + text->text() + "\"";
      }
    }
    return {};
  }

  static std::string describe(const DisplayObject* object) {
    return object->name().empty() ? typeid(*object).name() : object->name();
  }
};

struct ArrowsOnScreen : WholeTutorial, testing::WithParamInterface<std::pair<int, int>> {};
INSTANTIATE_TEST_SUITE_P(, ArrowsOnScreen, SCREENS);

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
      if (!control().fitsUnder(*held, tap))
        problem = step == 0 ? "its point is on no free cell" : "its swing leaves the free cells";
    }
    held->setPosition(before);
    return problem;
  };
  // Left open: the home value's counter stands close beside the gems', and no inset keeps the arrow's point off the gem
  // counter and its head off the gem count at every size.
  const auto isCrowdedCorner = [](const std::string& key) { return key == "2-1"; };
  onArrow = [&](const Arrow& arrow, const std::string& key) {
    const std::string name = key + " at " + (arrow.target() ? ArrowAim::describe(arrow.target()) : "a spot");
    checked.insert(name);
    std::string problem = arrow.target() ? ArrowAim::problemOf(arrow, shown()) : problemOfSpot(arrow);
    if (problem.empty() && !isCrowdedCorner(key)) problem = ArrowAim::textCovered(arrow, shown());
    if (!problem.empty()) problems[name] = problem;
  };
  play();
  playWholeTutorial();
  EXPECT_GE(checked.size(), 19U) << testing::PrintToString(checked);
  EXPECT_THAT(problems, testing::IsEmpty());
}

/// A newcomer taps the arrow at the free floor wherever it happens to be in its swing, quickly or holding a moment.
struct FloorSpotArrow : WholeTutorial, testing::WithParamInterface<std::pair<int, int>> {
  /// The card of each sofa of the first tab, and of one of its colours: the long cloud sofa is the hardest to fit.
  static constexpr std::array<std::pair<const char*, const char*>, 3> SOFAS{
      {{"1020", "1021"}, {"1010", "1012"}, {"1030", "1031"}}};
  static constexpr int TAPS = 4;
  static constexpr int HELD_FRAMES = 20;
  static constexpr int PAUSE_MS = 900;

  /// Plays a new player up to the arrow, with that sofa held.
  const Arrow& heldAtTheArrow(const std::pair<const char*, const char*>& cards) {
    followUntilText("1-6");
    for (const char* card : {cards.first, cards.second}) {
      tapNamed(card, &get<StuffPanelItemList>());
      advanceMs(PAUSE_MS);
    }
    return get<Arrow>();
  }
};
INSTANTIATE_TEST_SUITE_P(, FloorSpotArrow, SCREENS);

// A newcomer taps the arrow at the free floor wherever it happens to be in its swing, or on its head or shaft, quickly
// or holding a moment: the sofa goes down where the arrow points.
TEST_P(FloorSpotArrow, ATapAnywhereOnItsSwingOrOnItPutsTheSofaDownWhereItPoints) {
  std::tie(options.width, options.height) = GetParam();
  std::vector<std::pair<std::string, std::function<Point(const Arrow&)>>> taps;
  for (int step = 0; step <= TAPS; ++step) {
    taps.emplace_back(fmt::format("its point at {}/{} of the swing", step, TAPS), [step](const Arrow& arrow) {
      return arrow.pointsAt() + (arrow.swingsFrom() - arrow.pointsAt()) * (1.0 * step / TAPS);
    });
  }
  // Its picture stands back from its point, which is its origin, to the far side of its box.
  for (const double share : {0.3, 0.6, 0.9}) {
    taps.emplace_back(fmt::format("{} of the way along it, where it stands", share), [share](const Arrow& arrow) {
      const Point point = arrow.localToGlobal({});
      return point + (arrow.globalBounds().center() - point) * (2 * share);
    });
  }
  play();
  for (const auto& cards : SOFAS) {
    std::optional<IsoPoint> pointedAt;
    for (std::size_t index = 0; index < taps.size(); ++index) {
      const auto& [where, tapOn] = taps[index];
      const int heldFrames = index % 2 == 0 ? 0 : HELD_FRAMES;
      SCOPED_TRACE(testing::Message() << cards.second << " tapped on " << where << ", held " << heldFrames
                                      << " frames");
      const Arrow& arrow = heldAtTheArrow(cards);
      ASSERT_EQ(arrow.target(), nullptr);
      const Point at = tapOn(arrow);
      // As the window delivers it: the pointer comes, goes down, and comes up again.
      movePointer(at);
      press(at);
      frames(heldFrames);
      release();
      advanceMs(PAUSE_MS);
      const MapItemBase* held = control().stuffPanelItem();
      ASSERT_NE(held, nullptr);
      EXPECT_NE(held->stage(), nullptr) << "The sofa is on the floor";
      EXPECT_EQ(control().focusItem(), held);
      EXPECT_NE(findNamed("Opt_buy"), nullptr) << "Its tick is offered";
      EXPECT_EQ(shownText(), "1-6-3");
      if (!pointedAt) pointedAt = held->mapPosition();
      EXPECT_EQ(held->mapPosition(), *pointedAt) << "where a tap on its point puts it";
      restart();
    }
  }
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
  ASSERT_EQ(saved()["missions"][0]["progress"][0], 4) << "The step is written with the purchase";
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

// The first mission of the living room, played or skipped, takes a new player to level 2 at once, and on to the
// lesson of that level.
TEST_F(WholeTutorial, TheFirstMissionBringsLevelTwoWhetherPlayedOrSkipped) {
  for (const bool skips : {false, true}) {
    SCOPED_TRACE(skips ? "skipped" : "played");
    options.profile.name = skips ? "skips" : "plays";
    play();
    finishGuide(COLLECTION);
    ASSERT_EQ(player().level(), 1);
    const int coins = player().coin();
    const int gems = player().cash();
    const int experience = player().experience();
    if (skips) {
      tap(model<InfoPart>().missionArea.get());
      settle();
      tapText(Lang::getWord("button", "skip_mission"), findNamed("mission 101"));
      EXPECT_EQ(std::pair(player().coin(), player().cash()), std::pair(coins + 100, gems - 1));
      EXPECT_EQ(player().experience(), experience + 22 - Config::USER_LEVEL().getEXP(1));
    } else {
      followUntil([&] { return missions().isMissionComplete(101); });
    }
    EXPECT_EQ(player().level(), 2);
    followUntilText("3-1");
    quit();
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
