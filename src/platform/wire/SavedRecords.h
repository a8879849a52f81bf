// The records of the user data's sections, as the game reads and writes them and as the check of a save reads them:
// one field table each, so that what the check calls readable is exactly what the game reads.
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
#include "platform/wire/Line.h"

namespace velmora::saved {

/// The key of the one house that is played, in "houses" and in each placed item's "houseID".
inline constexpr std::string_view HOME = "beijing";
/// The highest coins, cash, home value, experience or count that a save may hold.
inline constexpr int MAX_AMOUNT = 999'999'999;
/// The highest id that an item may have; leaves the counter room for more purchases than anybody will make.
inline constexpr int LARGEST_ITEM_ID = 1'000'000'000;

/// The social-network account that a player is connected to.
struct ConnectData {
  std::string name;
  /// The address of the profile picture.
  std::string avatar;
  std::string type;

  void fields(auto&& field) {
    field("name", name);
    field("avatar", avatar);
    field("type", type);
  }
};

/// The "user" section of the user data, which is also how the server describes a player.
struct PlayerRecord {
  struct RawData {
    /// The version that the player last ran, and when that changed.
    std::string version;
    std::int64_t updateTime = 0;
    int resetTimes = 0;
    /// Whether the player has redeemed an invite code.
    bool hasInviteCode = true;

    void fields(auto&& field) {
      field("version", version);
      field("updateTime", updateTime);
      field("resetTimes", resetTimes);
      field("hasInviteCode", hasInviteCode);
    }
  };

  std::string uid;
  std::string ucode;
  int coin = 0;
  int cash = 0;
  int homeValue = 0;
  int level = 0;
  int experience = 0;
  std::int64_t lastLoginTime = 0;
  int loginDays = 0;
  int loginTimes = 0;
  std::string locale;
  std::int64_t createTime = 0;
  /// 1 until the first store purchase.
  int firstPay = 1;
  int status = 0;
  /// The version that wrote the record.
  std::string version;
  int socialExp = 0;
  int socialLevel = 0;
  RawData rawdata;
  ConnectData connectData;
  std::string connectId;
  /// The mark of a new player's first start, which a fresh save carries. It is read, and not written back.
  std::optional<bool> isFirstEnterGame;

  void fields(auto&& field) {
    field("uid", uid);
    field("ucode", ucode);
    field("coin", coin);
    field("cash", cash);
    field("homeValue", homeValue);
    field("level", level);
    field("experience", experience);
    field("lastLoginTime", lastLoginTime);
    field("loginDays", loginDays);
    field("loginTimes", loginTimes);
    field("locale", locale);
    field("createTime", createTime);
    field("firstPay", firstPay);
    field("status", status);
    field("version", version);
    field("socialExp", socialExp);
    field("socialLevel", socialLevel);
    field("rawdata", rawdata);
    field("connectData", connectData);
    field("connectId", connectId);
    field("isFirstEnterGame", isFirstEnterGame);
  }
};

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

  Line line;
  bool positive = false;
};
/// Nothing when the text describes no wall that a house could have.
std::optional<WallSegment> readWall(std::string_view text);
/// The text of a wall segment, as `readWall` reads it.
std::string writeWall(const WallSegment& segment);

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

/// Whether `json::readInto` reads `value` into a `T` as it stands, as the lenient readers define: a number or a
/// numeric text for a number, its fraction cut toward zero; a number or a truth value for a text; any of those for a
/// truth value; lists and objects down to the last element. Null keeps the record's own value. What it is not true
/// for is read as nothing, which would lose whatever the value meant.
template <class T>
bool readable(const Json& value);

namespace detail {

bool isNumber(const Json& value);

template <class T>
bool readableElement(const Json& value) {
  return !value.is_null() && readable<T>(value);
}

}  // namespace detail

template <class T>
bool readable(const Json& value) {
  if (value.is_null()) return true;
  if constexpr (std::same_as<T, Json>) {
    return true;
  } else if constexpr (std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
                       std::same_as<T, double> || std::is_enum_v<T>) {
    return value.is_boolean() || detail::isNumber(value);
  } else if constexpr (std::same_as<T, std::string>) {
    return value.is_string() || value.is_number() || value.is_boolean();
  } else if constexpr (json::IS_A<T, std::optional>) {
    return readable<typename T::value_type>(value);
  } else if constexpr (json::IS_A<T, std::vector>) {
    return value.is_array() && std::ranges::all_of(value, detail::readableElement<typename T::value_type>);
  } else if constexpr (json::IS_A<T, std::map>) {
    if (!value.is_object()) return false;
    return std::ranges::all_of(json::members(value), [](const auto& member) {
      return detail::readableElement<typename T::mapped_type>(member.second);
    });
  } else if constexpr (json::Record<T>) {
    if (!value.is_object()) return false;
    bool all = true;
    T record{};
    record.fields([&](std::string_view key, auto& field) {
      all = all && readable<std::remove_cvref_t<decltype(field)>>(json::at(value, key));
    });
    return all;
  } else {
    return false;
  }
}

/// Drops from an object record the keys that name none of `T`'s fields, as the reading skips them, and the fields
/// that cannot be read, which then keep `T`'s own values. Answers the keys of the latter.
template <json::Record T>
std::vector<std::string> dropUnreadable(Json& record) {
  std::vector<std::string> known;
  std::vector<std::string> unreadable;
  T fields{};
  fields.fields([&](std::string_view key, auto& field) {
    known.emplace_back(key);
    if (const Json& value = json::at(record, key); !readable<std::remove_cvref_t<decltype(field)>>(value))
      unreadable.emplace_back(key);
  });
  for (auto member = record.begin(); member != record.end();) {
    const bool keep = std::ranges::find(known, member.key()) != known.end() &&
                      std::ranges::find(unreadable, member.key()) == unreadable.end();
    member = keep ? std::next(member) : record.erase(member);
  }
  return unreadable;
}

}  // namespace velmora::saved
