#include <fmt/format.h>

#include "platform/io/Files.h"
#include "platform/wire/SavedData.h"
#include "platform/wire/SavedRecords.h"
#include "shell/manager/UserDataCheck.h"
#include "soak/Monkey.h"
#include "soak/Mutation.h"
#include "soak/Soak.h"

namespace velmora::soak {
namespace {

/// The user data as its records read it, so that what the reading defines ("1" for 1, a default for what is absent, a
/// key of no field) is alike on both sides: the player, each item by its key, walls too, each room and the missions.
/// The missions as their records read them.
Json missionsOf(const Json& userData) {
  return json::write(json::read<std::vector<saved::MissionState>>(json::at(userData, "missions")));
}

Json asRecords(const Json& userData, const saved::Rules& rules) {
  auto player = json::read<saved::PlayerRecord>(json::at(userData, "user"));
  // What every start writes: what the server's login answers (its time, the days and times counted, the player's code
  // and status), and the version and language that ran.
  player.lastLoginTime = player.loginTimes = player.loginDays = player.status = 0;
  player.locale = player.version = player.ucode = {};
  player.rawdata = {};
  player.isFirstEnterGame.reset();
  Json records = {{"user", json::write(player)},
                  {"items", Json::object()},
                  {"rooms", Json::object()},
                  {"missions", missionsOf(userData)}};
  for (const auto& [key, record] : json::members(json::at(userData, "items"))) {
    const auto item = json::read<saved::ItemRecord>(record);
    const std::string house = json::toText(item.houseID, saved::HOME);
    records["items"][key] = {item.gid,
                             house,
                             item.x,
                             item.y,
                             item.z,
                             json::toInt(item.o),
                             json::toInt(item.status),
                             json::toInt(item.careStatus),
                             item.createTime,
                             json::toInt(item.deliveryStatus),
                             json::toText(item.roomId),
                             item.careTime,
                             item.needDeliver,
                             item.showNew,
                             item.hasBuy,
                             item.takeBackTime.value_or(0),
                             item.wallData.value_or("")};
  }
  const Json& rooms = json::at(json::at(json::at(userData, "houses"), saved::HOME), "rooms");
  for (const auto& shape : rules.rooms) {
    const auto room = json::read<saved::RoomRecord>(json::at(rooms, shape.id));
    records["rooms"][shape.id] = {json::toInt(room.status), json::toText(room.tile), room.createTime, room.buildIndex};
  }
  return records;
}

struct WholeSaveTest : testing::TestWithParam<int>, Monkey {
  // A damaged name may well be that of a picture or a word that does not exist.
  WholeSaveTest() : Monkey(seedFor(GetParam())) {
    expectProblems(Problem::Kind::MISSING_SYMBOL);
    expectProblems(Problem::Kind::MISSING_WORD);
  }
};
INSTANTIATE_TEST_SUITE_P(, WholeSaveTest, EACH_SHARE);

// Whole means unchanged: whatever damage the check calls whole, the game reads and writes back as it was.
TEST_P(WholeSaveTest, ASaveThatTheCheckCallsWholeIsWrittenBackAsItWasRead) {
  if (GetParam() % 2 == 0) givenAdvancedSave();
  play();
  for (int step = 0; step < 100; ++step) this->step();
  const saved::Rules rules = savedDataRules();
  quit();
  const auto file = options.profile.folder() / "UserData.json";
  const Json good = *json::parse(*readFile(file));

  // Most damage needs repair, and the check alone is quick, so many are tried for the few that are whole.
  const int total = countOf(4000, 40'000);
  int whole = 0;
  for (int round = 0; round < total && !HasFailure(); ++round) {
    Json damaged = good;
    Json& userData = damaged["UserData"];
    if (random.below(2) == 0) {
      mutateValues(userData, random);
    } else {
      const auto kind = static_cast<std::size_t>(random.below(static_cast<int>(ALL_STRUCTURAL_DAMAGE.size())));
      damageStructure(userData, ALL_STRUCTURAL_DAMAGE.at(kind), random);
    }
    Json checked = userData;
    if (!userData.is_object() || !saved::check(checked, rules).whole()) continue;
    // Missions are played on as the game starts: one read as not yet done is done again, and pays. That is play, not
    // the reading, so only missions that read as they were written are held to come back unchanged.
    if (missionsOf(userData) != missionsOf(good["UserData"])) continue;
    ++whole;
    SCOPED_TRACE(Json::diff(good, damaged).dump());
    std::filesystem::remove_all(options.profile.folder());
    replaceFile(file, json::dump(damaged));
    play();
    quit();
    const Json written = json::at(*json::parse(*readFile(file)), "UserData");
    EXPECT_EQ(Json::diff(asRecords(userData, rules), asRecords(written, rules)), Json::array());
  }
  fmt::print("soak: {} damaged saves, {} of them whole, each written back as it was read\n", total, whole);
}

}  // namespace
}  // namespace velmora::soak
