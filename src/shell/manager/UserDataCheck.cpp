#include "shell/manager/UserDataCheck.h"

#include "config/Config.h"
#include "platform/wire/SavedData.h"

namespace velmora {

saved::Rules savedDataRules() { return Config::SAVED_RULES().rules(); }

StoreReading checkStoredUserData(Json& store) {
  if (!json::at(store, "UserData").is_object()) return {.unusable = "holds no user data"};
  auto verdict = saved::check(store["UserData"], savedDataRules());
  if (verdict.standing == saved::Standing::UNUSABLE) return {.unusable = std::move(verdict.unusable)};
  return {.repairs = std::move(verdict.repairs)};
}

}  // namespace velmora
