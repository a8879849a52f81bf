#include "shell/manager/UserDataCheck.h"

#include "config/Config.h"
#include "platform/wire/SavedData.h"

namespace velmora {

saved::Rules savedDataRules() {
  saved::Rules rules{.maxLevel = Config::USER_LEVEL().maxLevel()};
  for (const RoomVO& room : Config::ROOM().getRooms(RoomsConfig::DEFAULT_HOUSE)) rules.roomIds.push_back(room.id());
  return rules;
}

StoreReading checkStoredUserData(Json& store) {
  if (!json::at(store, "UserData").is_object()) return {.unusable = "holds no user data"};
  auto verdict = saved::check(store["UserData"], savedDataRules());
  if (verdict.standing == saved::Standing::UNUSABLE) return {.unusable = std::move(verdict.unusable)};
  return {.mended = std::move(verdict.repairs)};
}

}  // namespace velmora
