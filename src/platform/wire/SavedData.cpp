#include "platform/wire/SavedData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/wire/SavedRecords.h"

namespace velmora::saved {
namespace {

struct Section {
  const char* key;
  Json::value_t kind;
  bool required;
};

constexpr Section SECTIONS[] = {
    {"user", Json::value_t::object, true},        {"items", Json::value_t::object, true},
    {"houses", Json::value_t::object, true},      {"residents", Json::value_t::object, false},
    {"gifts", Json::value_t::object, false},      {"careItem", Json::value_t::object, false},
    {"collection", Json::value_t::object, false}, {"job", Json::value_t::object, false},
    {"missions", Json::value_t::array, false},    {"friends", Json::value_t::object, false},
};

constexpr const char* AMOUNTS[] = {"coin",      "cash",        "homeValue", "experience",
                                   "socialExp", "socialLevel", "loginDays", "loginTimes"};

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

std::string sectionProblem(const Json& userData) {
  for (const auto& [key, kind, required] : SECTIONS) {
    const Json& section = json::at(userData, key);
    if (section.is_null() && required) return fmt::format("has no section \"{}\"", key);
    if (!section.is_null() && section.type() != kind) return fmt::format("has a section \"{}\" of another kind", key);
  }
  return {};
}

std::string playerProblem(const Json& user, const Rules& rules) {
  const Json& uid = json::at(user, "uid");
  if (!uid.is_string() || uid.get_ref<const std::string&>().empty()) return "has no player id";
  const double level = json::toNumber(json::at(user, "level"), NOT_A_NUMBER);
  if (!(level >= 1) || (rules.maxLevel > 0 && level >= rules.maxLevel + 1))
    return "has a level outside the level table";
  for (const char* key : AMOUNTS) {
    const Json& value = json::at(user, key);
    if (!value.is_null() && std::isnan(json::toNumber(value, NOT_A_NUMBER)))
      return fmt::format("has an amount \"{}\" that is no number", key);
  }
  return {};
}

/// A status that is null or outside the statuses would be read as the record's own.
bool inStatuses(const Json& status, int last) {
  const double number = json::toNumber(status, NOT_A_NUMBER);
  return number >= 0 && number <= last && number == std::floor(number);
}

std::string itemProblem(const std::string& key, const Json& record) {
  if (!isWholeNumber(Json(key), 0, LARGEST_ITEM_ID) || std::to_string(json::toInt(Json(key))) != key)
    return fmt::format("has an item under \"{}\", which is no id", key);
  if (!readsWhole<ItemRecord>(record)) return fmt::format("has an item {} that cannot be read", key);
  const auto item = json::read<ItemRecord>(record);
  if (item.gid.empty()) return fmt::format("has an item {} of no kind", key);
  if (!fits<std::string>(item.houseID) || !fits<std::string>(item.roomId))
    return fmt::format("has an item {} in a place that cannot be read", key);
  // A placed thing shows only in the house that it names.
  if (json::toInt(item.status) == 1 && json::toText(item.houseID) != HOME)
    return fmt::format("has an item {} placed nowhere", key);
  if (!inStatuses(item.o, ItemRecord::LAST_DIRECTION) || !inStatuses(item.status, ItemRecord::LAST_STATUS) ||
      !inStatuses(item.careStatus, ItemRecord::LAST_CARE_STATUS) ||
      !inStatuses(item.deliveryStatus, ItemRecord::LAST_DELIVERY_STATUS))
    return fmt::format("has an item {} with a status outside the statuses", key);
  if (item.wallData && !readWall(*item.wallData)) return fmt::format("has a wall {} that no house could have", key);
  return {};
}

std::string itemsProblem(const Json& items) {
  // Every house has its walls, so a section without items has lost them.
  if (items.empty()) return "has no items";
  for (const auto& [key, record] : json::members(items)) {
    if (auto problem = itemProblem(key, record); !problem.empty()) return problem;
  }
  return {};
}

std::string housesProblem(const Json& houses, const Rules& rules) {
  if (houses.size() != 1 || !json::at(houses, HOME).is_object()) return fmt::format("has no house but \"{}\"", HOME);
  if (!readsWhole<HouseRecord>(houses[HOME])) return "has a house that cannot be read";
  const Json& rooms = json::at(houses[HOME], "rooms");
  if (!rooms.is_object() || rooms.empty()) return "has a house without rooms";
  for (const auto& [id, room] : json::members(rooms)) {
    if (!readsWhole<RoomRecord>(room) || !inStatuses(json::at(room, "status"), RoomRecord::LAST_STATUS) ||
        !fits<std::string>(json::at(room, "tile")))
      return fmt::format("has a room \"{}\" that cannot be read", id);
    if (!rules.roomIds.empty() && std::ranges::find(rules.roomIds, id) == rules.roomIds.end())
      return fmt::format("has a room \"{}\" that the house does not have", id);
  }
  for (const auto& id : rules.roomIds) {
    if (!rooms.contains(id)) return fmt::format("has lost the room \"{}\"", id);
  }
  return {};
}

std::string missionsProblem(const Json& missions) {
  for (const auto& mission : json::elements(missions)) {
    if (!readsWhole<MissionState>(mission) || !isWholeNumber(json::at(mission, "mid"), 1, MAX_AMOUNT) ||
        !inStatuses(json::at(mission, "status"), MissionState::LAST_STATUS))
      return fmt::format("has a mission that cannot be read: {}", json::dump(mission));
  }
  return {};
}

std::string residentsProblem(const Json& residents, const Rules& rules) {
  for (const auto& [roomId, record] : json::members(residents)) {
    if (!readsWhole<ResidentsRecord>(record) || !json::at(record, "images").is_object())
      return fmt::format("has residents of the room \"{}\" that cannot be read", roomId);
    if (!rules.roomIds.empty() && std::ranges::find(rules.roomIds, roomId) == rules.roomIds.end())
      return fmt::format("has residents of a room \"{}\" that the house does not have", roomId);
  }
  return {};
}

/// The first problem of the sections' contents.
std::string recordProblem(const Json& userData, const Rules& rules) {
  auto problem = itemsProblem(userData["items"]);
  if (problem.empty()) problem = housesProblem(userData["houses"], rules);
  if (problem.empty()) problem = missionsProblem(json::at(userData, "missions"));
  if (problem.empty()) problem = residentsProblem(json::at(userData, "residents"), rules);
  if (problem.empty() && !fits<FriendsSection>(json::at(userData, "friends"))) return "has friends that cannot be read";
  return problem;
}

std::string damageIn(const Json& userData, const Rules& rules) {
  if (!userData.is_object()) return "holds no user data";
  auto problem = sectionProblem(userData);
  if (problem.empty()) problem = playerProblem(userData["user"], rules);
  if (problem.empty()) problem = recordProblem(userData, rules);
  return problem;
}

void mendAmounts(Json& user, std::vector<std::string>& mended) {
  for (const char* key : AMOUNTS) {
    if (!user.contains(key)) continue;
    const double value = json::toNumber(user[key]);
    if (value >= 0 && value <= MAX_AMOUNT) continue;
    const int kept = value < 0 ? 0 : MAX_AMOUNT;
    mended.push_back(fmt::format("\"{}\" was {}, and is now {}", key, json::dump(user[key]), kept));
    user[key] = kept;
  }
}

}  // namespace

bool isWholeNumber(const Json& value, double least, double most) {
  const double number = json::toNumber(value, NOT_A_NUMBER);
  return number >= least && number <= most && number == std::floor(number);
}

Rules rulesFrom(const Json& configData) {
  Rules rules;
  for (const auto& [level, threshold] : json::members(json::at(configData, "userLevels")))
    rules.maxLevel = std::max(rules.maxLevel, json::toInt(Json(level)));
  for (const auto& [id, room] : json::members(json::at(json::at(configData, "maps"), HOME)))
    rules.roomIds.push_back(id);
  return rules;
}

Verdict check(Json& userData, const Rules& rules) {
  Verdict verdict;
  if (auto damage = damageIn(userData, rules); !damage.empty())
    return {.standing = Standing::UNUSABLE, .unusable = std::move(damage)};
  mendAmounts(userData["user"], verdict.repairs);
  if (!verdict.repairs.empty()) verdict.standing = Standing::REPAIRED;
  return verdict;
}

Verdict checkPlayer(Json& user, const Rules& rules) {
  if (!user.is_object()) return {.standing = Standing::UNUSABLE, .unusable = "holds no player"};
  if (auto problem = playerProblem(user, rules); !problem.empty())
    return {.standing = Standing::UNUSABLE, .unusable = std::move(problem)};
  Verdict verdict;
  mendAmounts(user, verdict.repairs);
  if (!verdict.repairs.empty()) verdict.standing = Standing::REPAIRED;
  return verdict;
}

}  // namespace velmora::saved
