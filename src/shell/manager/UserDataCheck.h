// Checks a profile's stored user data as a whole when it is read, so that a save that would start a ruined player is
// handled like one that cannot be read at all.
#pragma once

#include "platform/io/Stores.h"

namespace velmora {

/// The check of the "UserData" store: the whole-save check of `platform/wire/SavedData.h` against the level table.
/// Amounts out of their range are brought into it.
StoreReading checkStoredUserData(Json& store);

}  // namespace velmora
