// Checks a profile's stored user data as a whole when it is read, so that a save that would start a ruined player is
// handled like one that cannot be read at all.
#pragma once

#include "platform/io/Stores.h"
#include "shell/player/Amounts.h"

namespace velmora {

/// The check of the "UserData" store: it needs the sections that every game has, each of its kind, a player with an id,
/// a level of the level table and amounts that are numbers. Amounts out of their range are brought into it.
StoreReading checkStoredUserData(Json& store);

}  // namespace velmora
