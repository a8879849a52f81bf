/*
 * Plays missions from start to prize in a running test game, without calling the missions code
 * directly except for the interval rules. A test normally calls given() to put its own definitions
 * into the config and a known player into the save, then play(), then sends the messages or makes
 * the taps that missions wait for. Results are read back through active(), progress(), the
 * player's balances and the saved data. Edits to config and save have to come before play(), and
 * restart() is the way to show that something lives in the save and not only in memory.
 */
#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/utils/DisplayUtil.h"
#include "house/panel/StuffPanel.h"
#include "house/rooms/HouseModel.h"
#include "house/rooms/WorldModel.h"
#include "houseview/MapEvents.h"
#include "houseview/map/RoomManager.h"
#include "missions/MissionGuideMessage.h"
#include "missions/MissionsModel.h"
#include "missions/activation/ActivateRules.h"
#include "missions/popups/MissionNote.h"
#include "missions/popups/MissionsPopup.h"
#include "platform/core/Text.h"
#include "platform/io/Desktop.h"
#include "shell/account/AccountEvents.h"
#include "shell/manager/FlagDataName.h"
#include "support/SocialHands.h"
#include "ui/info/MissionArea.h"
#include "ui/popup/CongratulateNoticePopup.h"
#include "ui/popup/CostErrorPopup.h"
#include "ui/popup/NewItemsPopup.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Item ids of the game's own config, which given() leaves alone apart from the missions. The
// delivery test relies on the two sofas differing: 1010 does not meet a condition with star 2,
// 1030 does.
constexpr auto ROUND_RUG = "3220";
constexpr auto SOFA = "1010";
constexpr auto FINE_SOFA = "1030";
constexpr CellPoint FREE_CELL{10, 1};

/// A common mission that pays 100 coins and waits for a photo, with the changes.
Json mission(int mid, const std::string& changes = "{}") {
  // The depth of the braces matters: a pair in two more sets of braces is a list holding one
  // object, with one set fewer it would be a plain object.
  Json entry = {{"mid", mid},
                {"attributes", {{"type", "common"}}},
                {"conditions", {{{"action", "takephoto"}}}},
                {"prizes", {{{"coin", 100}}}}};
  // A merge patch joins objects key by key, replaces lists whole and deletes a key whose value is
  // null. So {"attributes": {"silence": 1}} keeps the type "common", new "conditions" push out the
  // photo, and {"type": null} leaves a mission without a type.
  entry.merge_patch(Json::parse(changes));
  return entry;
}

// The value may be a text such as "11-11" or a number such as 1; going through dump() keeps that
// difference. The mission ends up with this one rule only.
Json withRule(int mid, const char* name, const Json& value) {
  return mission(mid, Json{{"rules", {{{"name", name}, {"value", value}}}}}.dump());
}

struct MissionsTest : SocialTest {
  // Sets the numbers the tests count from: level 10, 2000 coins, 5 cash, home value 100. The saved
  // mission states are dropped so that every definition starts fresh, and the test's own edit runs
  // last so that it can override any of this.
  void given(const std::vector<Json>& definitions, const Edit& edit = {}) {
    editConfig([&](Json& data) { data["missions"] = definitions; });
    givenSave([&](Json& save) {
      save.erase("missions");
      save["user"].update({{"level", 10}, {"coin", 2000}, {"cash", 5}, {"homeValue", 100}});
      if (edit) edit(save);
    });
  }

  MissionsModel& missions() const { return model<MissionsModel>(); }
  // Keeps the order of the model's list, which the tests compare as well as the ids.
  std::vector<int> active() const {
    std::vector<int> mids;
    for (const auto& each : missions().allActivedList()) mids.push_back(each->mid());
    return mids;
  }
  // Looks at the first active mission only. When that one ends, the same call reports on the next,
  // as the visit test uses.
  std::vector<int> progress() const { return *missions().allActivedList().at(0)->encode().progress; }
  // Fulfils the one condition of an unchanged mission(), so it ends every active mission that
  // still has the default photo.
  void mailPhoto() { send(CommonMessage::MAIL_ROOM_PHOTO_SUCCESSED); }
  void awaitNotices() {
    advanceUntil([] { return !Game::popupManager().isBlocking(); });
  }
  // A congratulation from an earlier step may still block the screen, so it is waited out before
  // the button is used.
  void openList() {
    awaitNotices();
    use(hud().missionArea.get());
  }
};

// Both ends belong to the interval. A missing lower end is open, and so is an upper end that is
// missing or 0, which is why later tests write "11-0" for level 11 and up; "0-0" still does not
// hold for 1. A single number must match exactly, and three parts hold for nothing here.
TEST(MissionRules, Intervals) {
  const std::tuple<const char*, int, bool> cases[] = {{"5-10", 4, false},  {"5-10", 5, true},  {"5-10", 10, true},
                                                      {"5-10", 11, false}, {"-9", 9, true},    {"0-9", 10, false},
                                                      {"10-", 99, true},   {"10-0", 9, false}, {"0-0", 1, false},
                                                      {"7", 7, true},      {"7", 8, false},    {"1-2-3", 2, false}};
  for (const auto& [interval, value, holds] : cases)
    EXPECT_EQ(MissionRulesUtil::isInterval(value, interval), holds) << value << " in " << interval;
}

// A room's missions count only what arrives in that room, so each of their deliveries says which room it is.
TEST_F(MissionsTest, EveryDeliveryToOneRoomNamesIt) {
  Json data;
  // Only copies the config out; nothing is edited.
  editConfig([&](const Json& config) { data = config; });
  const auto lower = [](std::string text) {
    // tolower needs a value in the range of unsigned char, and the bytes of the Chinese texts
    // would be negative where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
  };
  for (const std::string locale : {"en_US", "zh_TW"}) {
    const auto word = [&](const char* group, const std::string& key) {
      return lower(json::toText(json::at(json::at(json::at(json::at(data, "languages"), group), key), locale)));
    };
    for (const Json& mission : json::elements(json::at(data, "missions"))) {
      const std::string room = json::toText(json::at(json::at(mission, "attributes"), "room"));
      if (room.empty()) continue;
      const std::string mid = std::to_string(json::toInt(json::at(mission, "mid")));
      // The description is one text cut at "#": piece 0 belongs to no condition, piece 1 to the
      // first condition, and so on.
      const auto texts = split(word("mission_desc", mid), "#");
      const auto& conditions = json::elements(json::at(mission, "conditions"));
      // Has to stop the test, since texts[index] below would otherwise read past the end.
      ASSERT_EQ(texts.size(), conditions.size() + 1) << mid;
      std::size_t index = 0;
      for (const Json& condition : conditions) {
        // Counted before the skip, so that a condition other than a delivery still uses up its
        // piece of the text.
        ++index;
        if (json::toText(json::at(condition, "action")) != "deliver") continue;
        EXPECT_THAT(texts[index], testing::HasSubstr(word("roomName", room))) << mid << " " << locale;
      }
    }
  }
}

// Mission 1 has no rule and starts at once. Missions 6 and 7 name a rule and an event that must
// never activate anything. Mission 8 has two rules: its level holds from the beginning, yet it
// must wait for the event too.
TEST_F(MissionsTest, EachRuleActivatesItsMission) {
  given({mission(1, R"({"conditions": [{"action": "userreview"}]})"), withRule(2, "level", "11-11"),
         withRule(3, "home_value", "500-0"), withRule(4, "event", "item_need_fix"), withRule(5, "complete", 1),
         withRule(6, "moon_phase", 1), withRule(7, "event", "sunrise"),
         mission(
             8, R"({"rules": [{"name": "level", "value": "3-0"}, {"name": "event", "value": "welcome_completed"}]})")});
  play();
  EXPECT_THAT(active(), ElementsAre(1));
  // The experience carries the player from level 10 to 12 in one go, while mission 2 holds at 11
  // alone. It becomes active only if the rules are checked for each level on the way.
  act([&] { player().setExperience(1000); });
  EXPECT_EQ(player().level(), 12);
  act([&] { player().setHomeValue(500); });
  EXPECT_THAT(active(), ElementsAre(1, 2, 3));
  send(MissionGuideMessage::ITEM_NEED_FIX);
  // The review ends mission 1, and that end is what mission 5 waits for.
  send(CommonMessage::USER_REVIEW);
  EXPECT_THAT(active(), ElementsAre(2, 3, 4, 5));
  send(MissionGuideMessage::WELCOME_COMPLETED);
  restart();
  EXPECT_THAT(active(), ElementsAre(2, 3, 4, 5, 8));
}

TEST_F(MissionsTest, ARoomAndTheFriendsHaveOneMissionAtATime) {
  // Missions 1 and 2 compete for the same room and the lower sort goes first. Mission 3 waits for
  // its room to open, mission 4 for level 11, and mission 5, whose type the patch deletes, never
  // starts.
  given({mission(1, R"({"attributes": {"type": "r2", "sort": 9}})"),
         mission(2, R"({"attributes": {"type": "r2", "sort": 1}})"), mission(3, R"({"attributes": {"type": "r1"}})"),
         mission(4, R"({"attributes": {"type": "friend"}, "rules": [{"name": "level", "value": "11-0"}]})"),
         mission(5, R"({"attributes": {"type": null}})")});
  play();
  EXPECT_THAT(active(), ElementsAre(2));
  mailPhoto();
  EXPECT_THAT(active(), ElementsAre(1)) << "The photo that ends one does not count for the next";
  // The mission still running in r2 does not hold back one in another room.
  act([&] { model<WorldModel>().home().instantOpenRoom("r1"); });
  act([&] { player().setLevel(11); });
  EXPECT_THAT(active(), ElementsAre(1, 3, 4));
}

TEST_F(MissionsTest, ProgressSurvivesARestartAndPrizesArePaidOnce) {
  given({mission(1, R"({"conditions": [{"action": "friend_buy", "count": 2}, {"action": "decorate", "count": 150}],
                        "prizes": [{"coin": 70}, {"cash": 2}, {"experience": 9}]})"),
         mission(2, R"({"attributes": {"silence": 1}})")});
  play();
  EXPECT_TRUE(hud().missionArea->isFlashing());
  saved();
  send(CommonMessage::FRIEND_BUY_COMPLETE);
  // Decorating is measured by the home value, so its progress starts at the 100 the player already
  // has and not at 0.
  EXPECT_EQ(saved()["missions"][0], Json::parse(R"({"mid": 1, "status": 1, "progress": [1, 100], "isNew": true})"));

  restart();
  mailPhoto();
  // 160 passes the 150 asked for, which leaves one purchase by a friend to end mission 1.
  act([&] { player().setHomeValue(160); });
  EXPECT_EQ(topPopup(), nullptr) << "A silent mission ends silently";
  send(CommonMessage::FRIEND_BUY_COMPLETE);
  EXPECT_NE(find<CongratulateNoticePopup>(), nullptr);

  restart();
  send(CommonMessage::FRIEND_BUY_COMPLETE);
  // Mission 1 pays 70 coins, 2 cash and 9 experience once, although its message comes again after
  // the restart. The 100 coins defined for the silent mission are not paid: 2000 + 70 = 2070.
  EXPECT_EQ(std::tuple(player().coin(), player().cash(), player().experience()), std::tuple(2070, 7, 9));
  EXPECT_EQ(saved()["missions"][0], Json::parse(R"({"mid": 2, "status": 2, "isSkip": false})"));
}

TEST_F(MissionsTest, AReturnUnderTheNewItemsPopupDoesNotDoubleTheMissions) {
  given({mission(1)});
  givenFlag(std::string(FlagDataName::SHOW_NEW_ITEM_POPUP), 0);
  play();
  EXPECT_THAT(active(), IsEmpty());
  // Missions wait for the popup to close, so leaving and returning now could leave two starts
  // waiting for one close. A doubled mission would pay twice and give 2200 coins.
  leaveAndReturn();
  act([&] { get<NewItemsPopup>().close(); });
  mailPhoto();
  EXPECT_EQ(player().coin(), 2100);
}

TEST_F(MissionsTest, AThingCountsWhenItHasArrivedAndOnlyForTheFirstConditionItFits) {
  given({mission(1, R"({"attributes": {"room": "r2"}, "conditions": [
           {"action": "deliver", "cate": "furniture", "subCate": "sofa", "star": 2},
           {"action": "deliver", "cate": "furniture", "count": 2}, {"action": "deliver", "subCate": "rug", "count": 2}]})"),
         mission(2, R"({"attributes": {"room": "r1"}, "conditions": [{"action": "deliver"}]})")},
        [](Json& save) {
          // The plain sofa is already waiting to be received, so one tap makes it arrive. The 650
          // coins pay for the fine sofa and one rug, but not for a second rug.
          addItem(save, 50, SOFA, {10, 22})["deliveryStatus"] = 2;
          save["user"]["coin"] = 650;
        });
  play();
  tapItem(item(50));
  // Without the star the sofa fails the first condition and falls through to the second, which
  // takes any furniture.
  EXPECT_THAT(progress(), ElementsAre(0, 1, 0));
  buy(FINE_SOFA, FREE_CELL);
  // Has to be taken before the rug is bought, which would then be the newest item.
  Item& sofa = newestItem();
  buy(ROUND_RUG, {14, 8});
  // The rug counts at once, while the fine sofa is bought but still on its way.
  EXPECT_THAT(progress(), ElementsAre(0, 1, 1));
  buy(ROUND_RUG, {14, 7});
  EXPECT_NE(find<CostErrorPopup>(), nullptr);
  dismiss();
  closeShop();
  skipSeconds(61);
  tapItem(sofa);
  // The fine sofa fits the first two conditions but raises only the first; the second stays at 1.
  EXPECT_THAT(progress(), ElementsAre(1, 1, 1));
  EXPECT_THAT(active(), ElementsAre(1, 2));
}

TEST_F(MissionsTest, FriendsAreCountedWithoutTheDefaultOne) {
  // The count is one more than the friends in the first reply, so counting the default friend too
  // would end the mission at once.
  given({mission(1, R"({"conditions": [{"action": "add_friend", "count": 3}]})")},
        [](Json& save) { save["user"]["connectId"] = "ann"; });
  replyFriends(2);
  play();
  EXPECT_THAT(progress(), ElementsAre(2));
  replyFriends(7);
  restart();
  EXPECT_THAT(active(), IsEmpty());
}

TEST_F(MissionsTest, AVisitCountsOnceInEachMissionAndHelpOnceForEver) {
  const auto visits = R"({"attributes": {"type": "friend"}, "conditions": [{"action": "visit_friend", "count": 2}]})";
  const auto help = R"({"attributes": {"type": "friend"}, "conditions": [
      {"action": "clean_help_friend"}, {"action": "fix_help_friend"}, {"action": "water_help_friend"}]})";
  given({mission(1, visits), mission(2, visits), mission(3, help), mission(4, help)},
        [](Json& save) { save["user"]["connectId"] = "ann"; });
  replyFriends(2);
  reply(CallName::VISIT_FRIEND, visitReply());
  const auto arrive = [&](const char* uid) { send(CommonMessage::VISIT_FRIEND_SUCCESSED, uid); };
  play();
  EXPECT_EQ(savedFlag("visitFriendLog"), Json::array());
  // The same friend arrives again after a restart and the progress stays 1, so the log of visits
  // has to be in the save.
  arrive("f1");
  restart();
  arrive("f1");
  EXPECT_THAT(progress(), ElementsAre(1));
  arrive("f2");
  // The first arrival of f2 ends mission 1 and mission 2 takes over with an empty log, so the
  // second arrival counts there as new.
  arrive("f2");
  EXPECT_THAT(active(), ElementsAre(2));
  EXPECT_EQ(savedFlag("visitFriendLog"), Json::array({"f2"}));
  arrive("f1");

  awaitNotices();
  openFriends();
  const auto helpWith = [&](ItemCareType type) {
    send(CommonMessage::FRIEND_CARE_ITEM,
         make<ItemCareEvent>(ItemCareEvent::CARE_ITEM, find<Item>(&friendMap()), type));
  };
  visit("f1");
  helpWith(ItemCareType::FIX);
  EXPECT_THAT(progress(), ElementsAre(0, 1, 0));
  // The first two complete mission 3. The last clean meets mission 4 already active and must not
  // count, as that help was given before.
  for (const auto type : {ItemCareType::CLEAN, ItemCareType::WATER, ItemCareType::CLEAN}) helpWith(type);
  EXPECT_THAT(active(), ElementsAre(4));
  EXPECT_THAT(progress(), ElementsAre(0, 0, 0));
  // 2000 coins and three finished missions at 100 each.
  EXPECT_GE(player().coin(), 2300) << "Prizes are paid during a visit too";
}

TEST_F(MissionsTest, SkippingTakesCashOnlyForAnActiveMission) {
  given({mission(1, R"({"attributes": {"skipcost": 6}})"), mission(2, R"({"attributes": {"skipcost": 5}})"),
         mission(3, R"({"attributes": {"skipcost": 1, "sort": 1}, "conditions": [{"action": "userreview"}]})")});
  play();
  const auto skip = [&](int mid) { useText("Skip", findNamed(fmt::format("mission {}", mid))); };
  openList();
  // Following the link also ends mission 3, so the skip after it finds no active mission and must
  // not take its 1 cash. With that gone, the 5 for mission 2 could not be paid.
  useText("Rate us");
  EXPECT_THAT(service<Desktop>().openedLinks(), ElementsAre("https://velmora.example/app"));
  skip(3);
  openList();
  // Costs 6 with 5 in hand: nothing is taken and the mission stays.
  skip(1);
  EXPECT_NE(find<CostErrorPopup>(), nullptr);
  EXPECT_EQ(player().cash(), 5);
  dismiss();

  openList();
  skip(2);
  // 100 coins each for mission 3, ended by the review, and mission 2, ended by the skip.
  EXPECT_EQ(std::pair(player().coin(), player().cash()), std::pair(2200, 0));
  EXPECT_THAT(spendLog(), ElementsAre("204:5"));
  restart();
  openList();
  dismiss();
  const Json states = saved()["missions"];
  EXPECT_EQ(states[0], Json::parse(R"({"mid": 2, "status": 2, "isSkip": true})"));
  EXPECT_EQ(states[1]["isSkip"], false);
}

TEST_F(MissionsTest, TheListLeadsToTheRoomAndTheShop) {
  // Uses the config's own missions. Forgetting a state lets its mission come up as new; 13 is a
  // position in the list, not a mission id.
  givenSave([](Json& save) { save["missions"].erase(13); });
  play();
  openList();
  EXPECT_NE(findText("Buy a plant for the living room  0/1"), nullptr);
  EXPECT_NE(findNamed("NewIcon"), nullptr);
  useNamed("SearchIcon");
  EXPECT_TRUE(map().roomManager().isBlink());

  openList();
  // The mark is gone on the second opening: having been listed once is enough.
  EXPECT_EQ(findNamed("NewIcon"), nullptr);
  useNamed("ShopCartIcon");
  EXPECT_EQ(find<MissionsPopup>(), nullptr);
  EXPECT_EQ(get<StuffPanel>().currentSubCate(), "plant");
  for (const char* control : {"task", "roomGuide", "itemGuide"})
    EXPECT_THAT(analytics(), Contains(fmt::format("click type:{}", control)));
}

TEST_F(MissionsTest, ANoteStepsItsConditionsAndKeepsRoomForThePrizesUnderThem) {
  givenSave([](Json& save) {
    Json& states = save["missions"];
    // Finds the state by its mission id, so it does not depend on the order of the save.
    states.erase(std::ranges::find(states, Json(103), [](const Json& state) { return state["mid"]; }));
  });
  play();
  openList();
  MissionNote& note = get<MissionNote>();
  EXPECT_EQ(note.width(), 641) << "As wide as the list's window, so that its right edge shows";
  std::vector<const TextField*> lines;
  for (const auto& line : note.children()) {
    if (line->name() == "condition") lines.push_back(dynamic_cast<const TextField*>(line.get()));
  }
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[1]->y() - lines[0]->y(), 26);
  // The last condition is narrowed to stand beside the prizes, and wraps; the prizes keep their room under its end.
  const TextField& last = *lines[1];
  ASSERT_EQ(last.numLines(), 2);
  // From the top of the first line to the bottom of the second, so the check follows the wrapped
  // text and not a fixed height.
  const double lastHeight = last.lineMetrics(1).box.bottom() - last.lineMetrics(0).box.y;
  EXPECT_EQ(DisplayUtil::bottom(findNamed("prizes", &note)), last.y() + lastHeight + 80);
}

TEST_F(MissionsTest, ReplacedDataBringsItsOwnMissions) {
  given({mission(1), withRule(2, "level", "11-0"), mission(3), mission(4)});
  play();
  Json other = saved();
  // Ids also count when written as text, so 3 and "4" are both finished. The unknown 99 and the
  // entry that is no object must be passed over without harm.
  other["missions"] =
      Json::parse(R"([{"mid": 3, "status": 2}, {"mid": "4", "status": 2}, {"mid": 99, "status": 1}, 7])");
  send(CommonMessage::REPLACE_USERDATA, make<ReplaceUserDataEvent>(other));
  act([&] { player().setLevel(11); });
  EXPECT_THAT(active(), ElementsAre(1, 2));
  mailPhoto();
  // Missions 1 and 2 pay 100 each. Missions 3 and 4 were active before the replacement, and would
  // add to this if they were still listening.
  EXPECT_EQ(player().coin(), 2200);
  const Json care = saved()["careItem"];
  EXPECT_TRUE(json::isOne(care["clean"]) && json::isOne(care["fix"])) << care;
}

}  // namespace
}  // namespace velmora
