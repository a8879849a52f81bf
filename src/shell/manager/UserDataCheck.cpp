#include "shell/manager/UserDataCheck.h"

#include "config/Config.h"
#include "platform/wire/SavedData.h"

namespace velmora {

StoreReading checkStoredUserData(Json& store) {
  if (!json::at(store, "UserData").is_object()) return {.unusable = "holds no user data"};
  auto verdict = saved::check(store["UserData"], {.maxLevel = Config::USER_LEVEL().maxLevel()});
  if (!verdict.whole()) return {.unusable = std::move(verdict.damage)};
  return {.mended = std::move(verdict.mended)};
}

}  // namespace velmora
