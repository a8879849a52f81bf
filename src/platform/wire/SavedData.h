// The user data that the game saves and the stand-in server keeps a copy of: the one check of a whole save that both
// hold it to, so that what the game would count as damaged is never stored, sent or loaded as good.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace velmora::saved {

/// The highest coins, cash, home value or experience that a save may hold.
inline constexpr int MAX_AMOUNT = 999'999'999;

/// What the check needs to know of the game's tables.
struct Rules {
  /// The highest level of the level table; 0 when the table is not known.
  int maxLevel = 0;
  /// The ids of the home's rooms in the room table; empty when the table is not known.
  std::vector<std::string> roomIds;
};

/// The outcome of a check. A save is whole when it has no damage; what was brought into range is listed apart.
struct Verdict {
  std::string damage;
  std::vector<std::string> mended;

  bool whole() const { return damage.empty(); }
};

/// Why the user data is damaged, in words for a log ("has no section \"items\""); empty when it is whole. It is
/// damaged wherever the game, reading it through the records of `SavedRecords.h`, would leave out, make up or reset
/// something that the file holds: a record that does not fit, a wall or a room it cannot place, a house it cannot find.
std::string damageIn(const Json& userData, const Rules& rules);

/// Checks the user data like `damageIn`, and brings a whole one's amounts that are out of range into it.
Verdict check(Json& userData, const Rules& rules);

}  // namespace velmora::saved
