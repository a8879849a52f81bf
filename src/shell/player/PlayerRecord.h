// The "user" section of the user data, as the game names its records: the field table is the one that the check of a
// save reads by.
#pragma once

#include "platform/wire/SavedRecords.h"

namespace velmora {

using saved::ConnectData;
using saved::PlayerRecord;

}  // namespace velmora
