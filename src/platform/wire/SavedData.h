// The user data that the game saves and the stand-in server keeps a copy of: the one check that both hold it to. It is
// as lenient as the game's reading, and names only what the reading would have to change in what the player has.
#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Json.h"
#include "platform/wire/SavedRecords.h"
#include "platform/wire/WallPlan.h"

namespace velmora::saved {

/// What the check needs to know of the game's tables.
struct Rules {
  /// The highest level of the level table; 0 when the table is not known.
  int maxLevel = 0;
  /// The home's rooms in the order of the room table; empty when the table is not known.
  std::vector<walls::RoomShape> rooms;
  /// The kinds of the catalogue that are walls, plain or papered; empty when the catalogue is not known.
  std::vector<std::string> wallKinds;
  /// The cells that the home spans, from 0 to its width and height; 0 when the room table is not known.
  int houseWidth = 0;
  int houseHeight = 0;
  /// The cells that each kind of thing covers when it faces east or west, by kind. Walls and floors are laid by the
  /// house, and a kind that the catalogue lacks is kept without being shown, so neither is here.
  std::map<std::string, std::pair<int, int>, std::less<>> footprints;
};

/// The rules of the game's baked configuration (the `data` object of its configuration file). The game keeps those of
/// the configuration that it reads, and the server those of the file it serves, so both hold a save to the same.
Rules rulesFrom(const Json& configData);

/// The range of one of the player's whole numbers.
struct AmountRange {
  int least = 0;
  int most = MAX_AMOUNT;
};
/// The range of the player's field of that key: the level from 1 to the top of the level table, every other amount
/// from none to `MAX_AMOUNT`. The reading of a save and the play hold them to the same.
AmountRange rangeOf(std::string_view key, const Rules& rules);
/// The amount within its range.
inline int heldInRange(int amount, AmountRange range = {}) { return std::clamp(amount, range.least, range.most); }
/// Brings each whole number of the player's into its range, as the check does with a save.
void holdInRange(PlayerRecord& player, const Rules& rules);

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
/// that name no field are dropped, as the reading skips them. The walls are left for the house's wall repair, which
/// lays those that the open rooms make and moves a paper from a wall that they do not make; the check names each wall
/// that it would change. The game accepts every save
/// that is not unusable; the server stores only whole ones, which is all the game writes.
Verdict check(Json& userData, const Rules& rules);

/// The home's rooms of a checked save (its "houses"/home/"rooms") as the walls follow from them, with the rooms that
/// the reading opens because things stand in them after those that were open, in the order given.
walls::Plan planOf(const Json& rooms, const Rules& rules, std::span<const std::string> opened = {});

/// The same check of a player record alone, as a login carries it (the "user" of the user data).
Verdict checkPlayer(Json& user, const Rules& rules);

/// The one meaning of a whole number in a save, for the game and the server alike: a number, or a text of one, without
/// a fraction, from `least` to `most`.
bool isWholeNumber(const Json& value, double least, double most);

}  // namespace velmora::saved
