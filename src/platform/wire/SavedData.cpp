#include "platform/wire/SavedData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Text.h"
#include "platform/wire/SavedRecords.h"

namespace velmora::saved {
namespace {

/// The player's whole numbers that play changes, each held to its range.
struct PlayerAmount {
  const char* key;
  int PlayerRecord::*field;
};
constexpr PlayerAmount AMOUNTS[] = {{"level", &PlayerRecord::level},
                                    {"coin", &PlayerRecord::coin},
                                    {"cash", &PlayerRecord::cash},
                                    {"homeValue", &PlayerRecord::homeValue},
                                    {"experience", &PlayerRecord::experience},
                                    {"socialExp", &PlayerRecord::socialExp},
                                    {"socialLevel", &PlayerRecord::socialLevel},
                                    {"loginDays", &PlayerRecord::loginDays},
                                    {"loginTimes", &PlayerRecord::loginTimes}};
constexpr int FIRST_LEVEL = 1;
/// The sections of records by id that their models read as a whole, and start empty without.
constexpr const char* PLAIN_SECTIONS[] = {"gifts", "careItem", "collection", "job"};

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
/// A room that has no record is read as locked, as a record written by the game says it.
constexpr int LOCKED_ROOM = 1;
constexpr int OPEN_ROOM = 0;
constexpr int BUILDING_ROOM = 2;
/// The ways a thing faces that turn its footprint.
constexpr int EAST = 0;
constexpr int WEST = 2;

/// The repairs of one check, in words for a log.
class Repairs {
 public:
  template <class... Args>
  void add(fmt::format_string<Args...> format, Args&&... args) {
    list.push_back(fmt::format(format, std::forward<Args>(args)...));
  }

  std::vector<std::string> list;
};

/// A status is read by its number cut toward zero; one outside the statuses is read as the record's own.
bool inStatuses(const Json& status, int last) {
  if (status.is_null()) return true;
  const double number = json::toNumber(status, NOT_A_NUMBER);
  return !std::isnan(number) && std::trunc(number) >= 0 && std::trunc(number) <= last;
}

bool isKnownRoom(const Rules& rules, std::string_view id) {
  return rules.rooms.empty() || std::ranges::find(rules.rooms, id, &walls::RoomShape::id) != rules.rooms.end();
}

/// Brings a whole number of the player's into its range; absent or null, it keeps the player's own value.
void holdInRange(Json& user, const char* key, AmountRange range, Repairs& repairs) {
  if (json::at(user, key).is_null()) return;
  const double value = json::toNumber(user[key], NOT_A_NUMBER);
  if (std::isnan(value)) {
    repairs.add("the player's \"{}\" was {}, and is now {}", key, json::dump(user[key]), range.least);
    user[key] = range.least;
  } else if (value < range.least || value >= range.most + 1.0) {
    const int kept = value < range.least ? range.least : range.most;
    repairs.add("the player's \"{}\" was {}, and is now {}", key, json::dump(user[key]), kept);
    user[key] = kept;
  }
}

std::string checkUser(Json& user, const Rules& rules, Repairs& repairs) {
  if (!user.is_object()) return "holds no player";
  // A uid is a text like any other, so a number is read as its digits.
  if (const Json& uid = json::at(user, "uid"); !readable<std::string>(uid) || json::toText(uid).empty())
    return "has no player id";
  if (json::at(user, "level").is_null()) {
    repairs.add("the player had no level, and is now at level {}", FIRST_LEVEL);
    user["level"] = FIRST_LEVEL;
  }
  for (const auto& [key, field] : AMOUNTS) holdInRange(user, key, rangeOf(key, rules), repairs);
  for (const auto& field : dropUnreadable<PlayerRecord>(user))
    repairs.add("the player's \"{}\" could not be read, and is read as new", field);
  return {};
}

/// The id that a key of the items section names, as the reading takes it; nothing when it names none.
std::optional<int> idOf(const std::string& key) {
  if (!isWholeNumber(Json(key), 0, LARGEST_ITEM_ID)) return std::nullopt;
  return json::toInt(Json(key));
}

/// The statuses of an item, with the value that the reading gives one outside them.
struct StatusField {
  const char* key;
  int last;
};
constexpr StatusField ITEM_STATUSES[] = {{"o", ItemRecord::LAST_DIRECTION},
                                         {"status", ItemRecord::LAST_STATUS},
                                         {"careStatus", ItemRecord::LAST_CARE_STATUS},
                                         {"deliveryStatus", ItemRecord::LAST_DELIVERY_STATUS}};

/// Whether a checked item record is of a thing placed in the home, as the reading takes it.
bool isPlacedAtHome(const Json& record) {
  return json::toInt(json::at(record, "status")) == 1 && json::toText(json::at(record, "houseID")) == HOME;
}

bool isWallKind(const Rules& rules, const std::string& gid) {
  return std::ranges::find(rules.wallKinds, gid) != rules.wallKinds.end();
}

/// Answers false when nothing of the item can be kept.
bool checkItem(const std::string& key, Json& record, const Rules& rules, Repairs& repairs) {
  if (!record.is_object()) {
    repairs.add("the item {} could not be read at all, and is gone", key);
    return false;
  }
  bool lineUnreadable = false;
  for (const auto& field : dropUnreadable<ItemRecord>(record)) {
    lineUnreadable = lineUnreadable || field == "wallData";
    if (field != "wallData")
      repairs.add("the item {} had a \"{}\" that could not be read, and is read as new", key, field);
  }
  const std::string gid = json::toText(json::at(record, "gid"));
  if (gid.empty()) {
    repairs.add("the item {} was of no kind, and is gone", key);
    return false;
  }
  for (const auto& [field, last] : ITEM_STATUSES) {
    if (inStatuses(json::at(record, field), last)) continue;
    repairs.add("the item {} had a \"{}\" of {}, and is read as new", key, field, json::dump(record[field]));
    record.erase(field);
  }
  // A placed thing shows only in the house that it names; a stored one is in the player's storage wherever it was.
  const bool placed = json::toInt(json::at(record, "status")) == 1;
  if (const Json& house = json::at(record, "houseID"); placed && house.is_null()) {
    repairs.add("the item {} stood in no house, and is back in the home", key);
    record["houseID"] = HOME;
  } else if (placed && json::toText(house) != HOME) {
    repairs.add("the item {} stood in a house \"{}\" of no player's, and is back in the home", key,
                json::toText(house));
    record["houseID"] = HOME;
  }
  // A placed wall is known by its kind as well as by its line, so one whose line is lost, whatever stood in its place,
  // is built again where its room says, with its paper.
  const Json& line = json::at(record, "wallData");
  const bool lineLost =
      line.is_null() ? lineUnreadable || (placed && isWallKind(rules, gid)) : !readWall(json::toText(line));
  if (lineLost && placed) {
    repairs.add("the wall {} lay on no line of the house, and is built again where its room says, with its paper", key);
  } else if (lineUnreadable) {
    repairs.add("the item {} had a \"wallData\" that could not be read, and is read as new", key);
  }
  return true;
}

void checkItems(Json& userData, const Rules& rules, Repairs& repairs) {
  Json& items = userData["items"];
  if (!items.is_object()) {
    repairs.add("the items could not be read, and the walls are built again");
    items = Json::object();
    return;
  }
  // Every house has its walls, so a section without items has lost them.
  if (items.empty()) return repairs.add("the items had lost the walls, which are built again");
  // A kept record is under its id's own text, and the keys of a section differ, so each joins the end of the section
  // without a search of it by key, which would cost a look at every record kept before it.
  Json kept = Json::object();
  auto& keptRecords = kept.get_ref<Json::object_t&>();
  std::vector<std::pair<std::string, Json>> unnumbered;
  int largest = -1;
  for (auto member = items.begin(); member != items.end(); ++member) {
    const std::string& key = member.key();
    Json& record = member.value();
    if (!checkItem(key, record, rules, repairs)) continue;
    // The reading takes an item by the key that its id writes: "013" names no item, though it reads as 13.
    const auto id = idOf(key);
    if (!id || std::to_string(*id) != key) {
      unnumbered.emplace_back(key, std::move(record));
      continue;
    }
    largest = std::max(largest, *id);
    keptRecords.emplace_back(key, std::move(record));
  }
  for (auto& [key, record] : unnumbered) {
    const int id = ++largest;
    repairs.add("the item under \"{}\" had no id of its own, and is the item {}", key, id);
    keptRecords.emplace_back(std::to_string(id), std::move(record));
  }
  items = std::move(kept);
}

/// A room whose record cannot say whether it is open reads as locked, as one without a record does.
void lockRoom(Json& room, const std::string& id, const std::string& why, Repairs& repairs) {
  repairs.add("the room \"{}\" {}; it is locked, and opens again where things stand in it", id, why);
  if (room.is_object()) {
    room["status"] = LOCKED_ROOM;
  } else {
    room = json::write(RoomRecord{.status = LOCKED_ROOM});
  }
}

void checkRooms(Json& rooms, const Rules& rules, Repairs& repairs) {
  for (auto room = rooms.begin(); room != rooms.end();) {
    if (!isKnownRoom(rules, room.key())) {
      room = rooms.erase(room);
      continue;
    }
    if (!room->is_object()) lockRoom(*room, room.key(), "could not be read", repairs);
    for (const auto& field : dropUnreadable<RoomRecord>(*room))
      repairs.add("the room \"{}\" had a \"{}\" that could not be read", room.key(), field);
    if (json::at(*room, "status").is_null()) {
      lockRoom(*room, room.key(), "had no status", repairs);
    } else if (!inStatuses((*room)["status"], RoomRecord::LAST_STATUS)) {
      lockRoom(*room, room.key(), "had a status of " + json::dump((*room)["status"]), repairs);
    }
    ++room;
  }
  for (const auto& room : rules.rooms) {
    if (!rooms.contains(room.id)) lockRoom(rooms[room.id], room.id, "had no record", repairs);
  }
}

void checkHouses(Json& userData, const Rules& rules, Repairs& repairs) {
  Json& houses = userData["houses"];
  const bool readable =
      houses.is_object() && json::at(houses, HOME).is_object() && json::at(houses[HOME], "rooms").is_object();
  if (!readable) {
    repairs.add("the rooms could not be read; they are locked, and open again where things stand in them");
    houses = {{HOME, {{"rooms", Json::object()}}}};
  }
  // Only the home is played; its own key names it.
  for (auto house = houses.begin(); house != houses.end();)
    house = house.key() == HOME ? std::next(house) : houses.erase(house);
  Json& home = houses[HOME];
  dropUnreadable<HouseRecord>(home);
  checkRooms(home["rooms"], rules, repairs);
}

/// The reading opens a room that things stand in, whatever its record says. Answers the rooms that it opens, in the
/// order in which it opens them.
std::vector<std::string> checkRoomsWithThings(Json& userData, Repairs& repairs) {
  Json& rooms = userData["houses"][HOME]["rooms"];
  std::vector<std::string> opened;
  for (const auto& [key, record] : json::members(userData["items"])) {
    const std::string roomId = json::toText(json::at(record, "roomId"));
    if (!isPlacedAtHome(record) || !rooms.contains(roomId) || std::ranges::count(opened, roomId) > 0) continue;
    if (json::toInt(json::at(rooms[roomId], "status"), -1) == OPEN_ROOM) continue;
    repairs.add("things stand in the room \"{}\", which was not open, and it opens again", roomId);
    opened.push_back(roomId);
  }
  return opened;
}

}  // namespace

walls::Plan planOf(const Json& rooms, const Rules& rules, std::span<const std::string> opened) {
  walls::Plan plan;
  int owned = 0;
  for (const auto& shape : rules.rooms) {
    const auto record = json::read<RoomRecord>(json::at(rooms, shape.id));
    const int status = json::toInt(record.status, LOCKED_ROOM);
    owned += status == OPEN_ROOM || status == BUILDING_ROOM ? 1 : 0;
    plan.push_back({.shape = &shape, .open = status == OPEN_ROOM, .buildIndex = record.buildIndex});
  }
  for (const auto& id : opened) {
    auto room = std::ranges::find(plan, id, [](const walls::PlannedRoom& each) { return each.shape->id; });
    if (room == plan.end()) continue;
    room->open = true;
    room->buildIndex = ++owned;
  }
  return plan;
}

namespace {

/// The walls are those that the open rooms make, so the reading lays each that the save lacks, and takes away each that
/// stands where they make none, its paper going to a wall of its room or into storage. Every open room has its walls,
/// so an items section without any has lost them.
void checkWalls(const Json& userData, const Rules& rules, const std::vector<std::string>& opened, Repairs& repairs) {
  const Json& items = json::at(userData, "items");
  if (items.empty()) return;
  std::vector<std::pair<std::string, Line>> standing;
  bool hasWalls = false;
  for (const auto& [key, record] : json::members(items)) {
    const Json& line = json::at(record, "wallData");
    if (line.is_null()) continue;
    hasWalls = true;
    const auto segment = readWall(json::toText(line));
    if (segment && isPlacedAtHome(record)) standing.emplace_back(key, segment->line);
  }
  const Json& rooms = json::at(json::at(json::at(userData, "houses"), HOME), "rooms");
  const bool hasOpenRoom = std::ranges::any_of(json::members(rooms), [](const auto& member) {
    return json::toInt(json::at(member.second, "status"), -1) == OPEN_ROOM;
  });
  if (!hasWalls && (hasOpenRoom || !opened.empty()))
    return repairs.add("the items had lost the walls, which are built again");
  if (rules.rooms.empty()) return;

  const auto made = walls::replay(planOf(rooms, rules, opened));
  for (const auto& [key, line] : standing) {
    if (std::ranges::count(made, line, &walls::LaidWall::line) > 0) continue;
    repairs.add(
        "the wall {} stood where the open rooms make none; it is taken away, and a paper on it goes to a wall of "
        "its room or into storage",
        key);
  }
  for (const auto& wall : made) {
    if (std::ranges::count(standing, wall.line, &std::pair<std::string, Line>::second) > 0) continue;
    repairs.add("the open rooms make a wall from {},{} to {},{}, which the save lacked, and it is built",
                wall.line.start.x, wall.line.start.y, wall.line.end.x, wall.line.end.y);
  }
}

/// The reading puts a placed thing that does not fit within the house, or stands in no room of it, into storage.
void checkPlaces(Json& userData, const Rules& rules, Repairs& repairs) {
  if (rules.houseWidth == 0) return;
  for (const auto& [key, record] : json::members(userData["items"])) {
    const auto found = rules.footprints.find(json::toText(json::at(record, "gid")));
    if (!isPlacedAtHome(record) || !json::at(record, "wallData").is_null() || found == rules.footprints.end()) continue;
    const auto thing = json::read<ItemRecord>(record);
    const int way = json::toInt(thing.o);
    const bool turned = way == EAST || way == WEST;
    const auto [across, along] = found->second;
    const int width = turned ? along : across;
    const int depth = turned ? across : along;
    const bool fits = thing.x >= 0 && thing.y >= 0 && std::int64_t{thing.x} + width <= rules.houseWidth &&
                      std::int64_t{thing.y} + depth <= rules.houseHeight;
    if (fits && isKnownRoom(rules, json::toText(thing.roomId))) continue;
    repairs.add("the item {} stood {}, and is in storage", key, fits ? "in no room of the house" : "outside the house");
  }
}

/// The section when it is there and of its kind. One of another kind is read as none, and the model starts anew.
Json* sectionOf(Json& userData, const char* key, Json::value_t kind, Repairs& repairs) {
  if (!userData.contains(key)) return nullptr;
  if (userData[key].type() == kind) return &userData[key];
  repairs.add("the section \"{}\" could not be read, and starts anew", key);
  userData.erase(key);
  return nullptr;
}

void checkMissions(Json& userData, Repairs& repairs) {
  Json* missions = sectionOf(userData, "missions", Json::value_t::array, repairs);
  if (missions == nullptr) return;
  std::erase_if(missions->get_ref<Json::array_t&>(), [&](Json& mission) {
    const bool kept = mission.is_object() && readable<MissionState>(mission) &&
                      isWholeNumber(json::at(mission, "mid"), 1, MAX_AMOUNT) &&
                      inStatuses(json::at(mission, "status"), MissionState::LAST_STATUS);
    if (!kept) repairs.add("a mission could not be read: {}", json::dump(mission));
    return !kept;
  });
}

void checkResidents(Json& userData, const Rules& rules, Repairs& repairs) {
  Json* section = sectionOf(userData, "residents", Json::value_t::object, repairs);
  if (section == nullptr) return;
  Json& residents = *section;
  for (auto room = residents.begin(); room != residents.end();) {
    const bool known = isKnownRoom(rules, room.key());
    const bool kept = room->is_object() && readable<ResidentsRecord>(*room) && json::at(*room, "images").is_object();
    if (known && !kept) repairs.add("the residents of the room \"{}\" could not be read", room.key());
    room = known && kept ? std::next(room) : residents.erase(room);
  }
}

/// The sections that a model reads whole: one of another kind is read as none.
void checkPlainSections(Json& userData, Repairs& repairs) {
  for (const char* key : PLAIN_SECTIONS) sectionOf(userData, key, Json::value_t::object, repairs);
  // The friends' part is written for the server and never read back, so nothing is lost with it.
  if (userData.contains("friends") && !readable<FriendsSection>(userData["friends"])) userData.erase("friends");
}

Verdict verdictOf(std::string unusable, Repairs& repairs) {
  if (!unusable.empty()) return {.standing = Standing::UNUSABLE, .unusable = std::move(unusable)};
  return {.standing = repairs.list.empty() ? Standing::WHOLE : Standing::REPAIRED, .repairs = std::move(repairs.list)};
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
  for (const auto& [id, room] : json::members(json::at(json::at(configData, "maps"), HOME))) {
    walls::RoomShape& shape = rules.rooms.emplace_back(walls::RoomShape{.id = id,
                                                                        .x = json::toInt(json::at(room, "x")),
                                                                        .y = json::toInt(json::at(room, "y")),
                                                                        .xSize = json::toInt(json::at(room, "xSize")),
                                                                        .ySize = json::toInt(json::at(room, "ySize"))});
    for (const auto& [side, key] : walls::DOOR_KEYS) {
      const Json& offset = json::at(room, std::string(key));
      if (!offset.is_null())
        shape.setDoor(side, json::toInt(offset), json::toInt(json::at(room, std::string(key) + "Width")));
    }
    // The house spans its rooms, and one cell more each way.
    rules.houseWidth = std::max(rules.houseWidth, shape.x + shape.xSize + 1);
    rules.houseHeight = std::max(rules.houseHeight, shape.y + shape.ySize + 1);
  }
  // A kind's category is "<category>:<sub-category>[:...]", and the sub-category says whether it is a wall or a floor.
  for (const auto& [gid, item] : json::members(json::at(configData, "items"))) {
    const auto parts = split(json::toText(json::at(item, "cate")), ":");
    const std::string subCate = parts.size() > 1 ? parts[1] : "";
    if (subCate == "wall") {
      rules.wallKinds.push_back(gid);
    } else if (subCate != "floor") {
      rules.footprints[gid] = {json::toInt(json::at(item, "xSize")), json::toInt(json::at(item, "ySize"))};
    }
  }
  return rules;
}

AmountRange rangeOf(std::string_view key, const Rules& rules) {
  if (key != "level") return {};
  return {.least = FIRST_LEVEL, .most = rules.maxLevel > 0 ? rules.maxLevel : MAX_AMOUNT};
}

void holdInRange(PlayerRecord& player, const Rules& rules) {
  for (const auto& [key, field] : AMOUNTS) player.*field = heldInRange(player.*field, rangeOf(key, rules));
}

Verdict check(Json& userData, const Rules& rules) {
  Repairs repairs;
  if (!userData.is_object()) return verdictOf("holds no user data", repairs);
  if (auto unusable = checkUser(userData["user"], rules, repairs); !unusable.empty())
    return verdictOf(std::move(unusable), repairs);
  checkItems(userData, rules, repairs);
  checkHouses(userData, rules, repairs);
  const auto opened = checkRoomsWithThings(userData, repairs);
  checkPlaces(userData, rules, repairs);
  checkWalls(userData, rules, opened, repairs);
  checkMissions(userData, repairs);
  checkResidents(userData, rules, repairs);
  checkPlainSections(userData, repairs);
  return verdictOf({}, repairs);
}

Verdict checkPlayer(Json& user, const Rules& rules) {
  Repairs repairs;
  auto unusable = checkUser(user, rules, repairs);
  return verdictOf(std::move(unusable), repairs);
}

}  // namespace velmora::saved
