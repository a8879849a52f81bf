// The records of the user data's sections, as the game reads and writes them and as the check of a whole save holds
// them to: one field table each, so that what the check lets through is exactly what the game can read.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Json.h"

namespace velmora::saved {

/// The key of the one house that is played, in "houses" and in each placed item's "houseID".
inline constexpr std::string_view HOME = "beijing";
/// The highest id that an item may have; leaves the counter room for more purchases than anybody will make.
inline constexpr int LARGEST_ITEM_ID = 1'000'000'000;

/// A thing as the save holds it, in the order of writing. The statuses stay raw until they are checked; empty texts
/// are written as null, and an empty storage time and wall segment not at all.
struct ItemRecord {
  /// The last value of each status, in the order of the fields.
  static constexpr int LAST_DIRECTION = 3;
  static constexpr int LAST_STATUS = 1;
  static constexpr int LAST_CARE_STATUS = 1;
  static constexpr int LAST_DELIVERY_STATUS = 3;

  int id = -1;
  std::string gid;
  Json houseID;
  int x = 0;
  int y = 0;
  int z = 0;
  Json o;
  Json status;
  Json careStatus;
  std::int64_t createTime = 0;
  Json deliveryStatus;
  Json roomId;
  std::int64_t careTime = 0;
  bool needDeliver = false;
  bool showNew = true;
  bool hasBuy = false;
  std::optional<std::int64_t> takeBackTime;
  std::optional<std::string> wallData;

  void fields(auto&& field) {
    field("id", id);
    field("gid", gid);
    field("houseID", houseID);
    field("x", x);
    field("y", y);
    field("z", z);
    field("o", o);
    field("status", status);
    field("careStatus", careStatus);
    field("createTime", createTime);
    field("deliveryStatus", deliveryStatus);
    field("roomId", roomId);
    field("careTime", careTime);
    field("needDeliver", needDeliver);
    field("showNew", showNew);
    field("hasBuy", hasBuy);
    field("takeBackTime", takeBackTime);
    field("wallData", wallData);
  }
};

/// A wall segment's "x1|y1|x2|y2|p": a straight line from its smaller end, on which side its face is.
struct WallSegment {
  /// The farthest cell that a wall may reach.
  static constexpr int FARTHEST_CELL = 1024;

  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool positive = false;
};
/// Nothing when the text describes no wall that a house could have.
std::optional<WallSegment> readWall(std::string_view text);

/// A room as the save holds it. The status stays raw until it is checked, and an empty floor is written as null.
struct RoomRecord {
  static constexpr int LAST_STATUS = 3;

  Json status;
  Json tile;
  std::int64_t createTime = 0;
  int buildIndex = 0;

  void fields(auto&& field) {
    field("status", status);
    field("tile", tile);
    field("createTime", createTime);
    field("buildIndex", buildIndex);
  }
};

/// A house in a save: its rooms by id.
struct HouseRecord {
  /// The game's own house is saved under its key, without it.
  std::optional<std::string> id;
  Json rooms;

  void fields(auto&& field) {
    field("id", id);
    field("rooms", rooms);
  }
};

/// The houses section. Only the home is played.
struct HousesSection {
  HouseRecord home;

  void fields(auto&& field) { field(HOME, home); }
};

enum class MissionStatus { DEACTIVATED = 0, ACTIVATED = 1, COMPLETED = 2 };

/// What is saved of a mission that is active or completed.
struct MissionState {
  static constexpr int LAST_STATUS = 2;

  int mid = 0;
  MissionStatus status = MissionStatus::DEACTIVATED;
  std::optional<std::vector<int>> progress;
  std::optional<bool> isNew;
  std::optional<bool> isSkip;

  void fields(auto&& field) {
    field("mid", mid);
    field("status", status);
    field("progress", progress);
    field("isNew", isNew);
    field("isSkip", isSkip);
  }
};

/// The residents of one room in the save: their names by id, null for none, and the one that shows.
struct ResidentsRecord {
  Json images = Json::object();
  std::vector<std::string> imageOn;

  void fields(auto&& field) {
    field("images", images);
    field("imageOn", imageOn);
  }
};

/// The friends' part of the save.
struct FriendsSection {
  Json suggests;
  std::map<std::string, Json> nativeData;
  int visitTimes = 0;

  void fields(auto&& field) {
    field("suggests", suggests);
    field("nativeData", nativeData);
    field("visitTimes", visitTimes);
  }
};

/// Whether `json::readInto` reads `value` into a `T` without leaving anything out or making anything up: numbers
/// for numbers, texts for texts, lists for lists, objects for records, down to the last element. Null and absent
/// fields keep the record's own value, as in the reading; null elements of lists and maps would be made up, and fit
/// nowhere.
template <class T>
bool fits(const Json& value);
template <json::Record T>
bool readsWhole(const Json& record);

namespace detail {

bool isNumber(const Json& value);
/// A number without a fraction; huge ones count, as they are brought into the range of the field.
bool isWholeNumber(const Json& value);

template <class T>
bool fitsElement(const Json& value) {
  return !value.is_null() && fits<T>(value);
}

}  // namespace detail

/// Whether the record is an object that fits `T`, holds every field that is not optional, which the game always
/// writes, and no other: a field that is missing would be read as the record's own value, and one that the table does
/// not know would not be written back.
template <json::Record T>
bool readsWhole(const Json& record) {
  if (!record.is_object() || !fits<T>(record)) return false;
  bool all = true;
  std::size_t known = 0;
  T fields{};
  fields.fields([&](std::string_view key, auto& field) {
    using Field = std::remove_cvref_t<decltype(field)>;
    const bool present = record.contains(key);
    known += present ? 1 : 0;
    // A null is read as a missing field, except by a raw value, whose reader decides.
    all =
        all && (json::IS_A<Field, std::optional> || (present && (std::same_as<Field, Json> || !record[key].is_null())));
  });
  return all && known == record.size();
}

template <class T>
bool fits(const Json& value) {
  if (value.is_null()) return true;
  if constexpr (std::same_as<T, Json>) {
    return true;
  } else if constexpr (std::same_as<T, bool>) {
    // Read as true only for 1, so that anything but a truth value, 0 or 1 would be read as another.
    return value.is_boolean() || (detail::isNumber(value) && (json::isOne(value) || json::toNumber(value) == 0));
  } else if constexpr (std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, double> ||
                       std::is_enum_v<T>) {
    return std::same_as<T, double> ? detail::isNumber(value) : detail::isWholeNumber(value);
  } else if constexpr (std::same_as<T, std::string>) {
    return value.is_string();
  } else if constexpr (json::IS_A<T, std::optional>) {
    return fits<typename T::value_type>(value);
  } else if constexpr (json::IS_A<T, std::vector>) {
    return value.is_array() && std::ranges::all_of(value, detail::fitsElement<typename T::value_type>);
  } else if constexpr (json::IS_A<T, std::map>) {
    if (!value.is_object()) return false;
    return std::ranges::all_of(json::members(value), [](const auto& member) {
      return detail::fitsElement<typename T::mapped_type>(member.second);
    });
  } else if constexpr (json::Record<T>) {
    if (!value.is_object()) return false;
    bool all = true;
    T record{};
    record.fields([&](std::string_view key, auto& field) {
      all = all && fits<std::remove_cvref_t<decltype(field)>>(json::at(value, key));
    });
    return all;
  } else {
    return false;
  }
}

}  // namespace velmora::saved
