// The user data that the game saves and the stand-in server keeps a copy of: the one check that both hold it to. It is
// as lenient as the game's reading, and names only what the reading would have to change in what the player has.
#pragma once

#include <string>
#include <string_view>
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

/// The rules of the game's baked configuration (the `data` object of its configuration file), as both the game and
/// the server read them.
Rules rulesFrom(const Json& configData);

/// How a save stands as it is read. The ranks are ordered: a whole save is chosen over one that needs repair, and any
/// save over one that is no save at all.
enum class Standing {
  /// Read as it stands; what the reading defines (a default, a dropped key, a numeric text) is no repair.
  WHOLE,
  /// Readable, but only with repairs that change what the player has.
  REPAIRED,
  /// No save at all.
  UNUSABLE,
};

/// The outcome of a check.
struct Verdict {
  Standing standing = Standing::WHOLE;
  /// Why the data is no save at all, in words for a log; empty unless it is unusable.
  std::string unusable;
  /// Each repair that the reading makes, in words for a log.
  std::vector<std::string> repairs;

  bool whole() const { return standing == Standing::WHOLE; }
  /// Why it is not whole, in words for a log: why it is no save, or else its first repair; empty when it is whole.
  std::string_view reason() const {
    if (!unusable.empty() || repairs.empty()) return unusable;
    return repairs.front();
  }
};

/// Checks the user data, and makes in it the repairs that it lists, so that the game reads what the verdict says. Keys
/// that name no field are dropped, as the reading skips them. A wall on no line that a house could have is left for
/// the house's wall repair, which builds it again where its room says and keeps its paper. The game accepts every save
/// that is not unusable; the server stores only whole ones, which is all the game writes.
Verdict check(Json& userData, const Rules& rules);

/// The same check of a player record alone, as a login carries it (the "user" of the user data).
Verdict checkPlayer(Json& user, const Rules& rules);

/// The one meaning of a whole number in a save, for the game and the server alike: a number, or a text of one, without
/// a fraction, from `least` to `most`.
bool isWholeNumber(const Json& value, double least, double most);

}  // namespace velmora::saved
