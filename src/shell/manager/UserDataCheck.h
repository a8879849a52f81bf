// Checks a profile's stored user data as a whole when it is read: the store then chooses the best of its files, and
// the game reads the chosen one with the repairs that the check makes.
#pragma once

#include "platform/io/Stores.h"
#include "platform/wire/SavedData.h"

namespace velmora {

/// The rules of a whole save for this game's tables: its level table, the rooms of its house and its kinds of wall.
saved::Rules savedDataRules();

/// The check of the "UserData" store: the check of `platform/wire/SavedData.h` against this game's tables. A file
/// without user data is unusable; one that the check repairs is repaired.
StoreReading checkStoredUserData(Json& store);

}  // namespace velmora
