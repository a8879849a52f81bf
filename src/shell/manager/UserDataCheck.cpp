/*
 * Runs the checks for saved data with the rules from the config, and turns their verdict into the
 * `StoreReading` that the stores work with.
 */
#include "shell/manager/UserDataCheck.h"

#include "config/Config.h"
#include "platform/wire/SavedData.h"

namespace velmora {

saved::Rules savedDataRules() { return Config::SAVED_RULES().rules(); }

namespace {

StoreReading readingOf(saved::Verdict verdict) {
  // An unusable verdict passes on its reason alone; any other passes on its repairs.
  if (verdict.standing == saved::Standing::UNUSABLE) return {.unusable = std::move(verdict.unusable)};
  return {.repairs = std::move(verdict.repairs)};
}

}  // namespace

StoreReading readUserData(Json& userData) { return readingOf(saved::check(userData, savedDataRules())); }

StoreReading readPlayerRecord(Json& user) { return readingOf(saved::checkPlayer(user, savedDataRules())); }

StoreReading checkStoredUserData(Json& store) {
  // Tested before the indexing below, since `[]` on a store without the key would add a null
  // "UserData" to it.
  if (!json::at(store, "UserData").is_object()) return {.unusable = "holds no user data"};
  return readUserData(store["UserData"]);
}

}  // namespace velmora
