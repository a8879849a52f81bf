// The one reading of user data that may become the game's, whichever road it comes by: the profile's file, its
// backup, a repair from the server or the server's copy. The store chooses among the files by it, and the game takes
// what the server sends by it and the same order of choice.
#pragma once

#include "platform/io/Stores.h"
#include "platform/wire/SavedData.h"

namespace velmora {

/// The rules of a whole save for this game's tables: its level table, the rooms of its house and its kinds of wall.
saved::Rules savedDataRules();

/// The check of `platform/wire/SavedData.h` against this game's tables, which makes in the user data the repairs that
/// it names: whole, repaired, or unusable.
StoreReading readUserData(Json& userData);

/// The same reading of a player record alone, as a login reply carries the one of the server's copy.
StoreReading readPlayerRecord(Json& user);

/// The check of the "UserData" store: a file without user data is unusable, and its user data is read as above.
StoreReading checkStoredUserData(Json& store);

}  // namespace velmora
