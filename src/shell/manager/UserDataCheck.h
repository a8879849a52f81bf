// Checks a profile's stored user data as a whole when it is read, so that a save that would start a ruined player is
// handled like one that cannot be read at all.
#pragma once

#include "platform/io/Stores.h"
#include "platform/wire/SavedData.h"

namespace velmora {

/// The rules of a whole save for this game's tables: its level table and the rooms of its house.
saved::Rules savedDataRules();

/// The check of the "UserData" store: the whole-save check of `platform/wire/SavedData.h` against the level table.
/// Amounts out of their range are brought into it.
StoreReading checkStoredUserData(Json& store);

}  // namespace velmora
