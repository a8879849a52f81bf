#include "shell/manager/UserDataCheck.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "config/Config.h"

namespace velmora {
namespace {

struct Section {
  const char* key;
  Json::value_t kind;
  bool required;
};

constexpr Section SECTIONS[] = {
    {"user", Json::value_t::object, true},        {"items", Json::value_t::object, true},
    {"houses", Json::value_t::object, true},      {"residents", Json::value_t::object, false},
    {"gifts", Json::value_t::object, false},      {"careItem", Json::value_t::object, false},
    {"collection", Json::value_t::object, false}, {"job", Json::value_t::object, false},
    {"missions", Json::value_t::array, false},    {"friends", Json::value_t::object, false},
};

struct Amount {
  const char* key;
  int highest;
};

constexpr Amount AMOUNTS[] = {{"coin", MAX_AMOUNT},       {"cash", MAX_AMOUNT},      {"homeValue", MAX_AMOUNT},
                              {"experience", MAX_AMOUNT}, {"socialExp", MAX_AMOUNT}, {"socialLevel", MAX_AMOUNT},
                              {"loginDays", MAX_AMOUNT},  {"loginTimes", MAX_AMOUNT}};

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

std::string sectionProblem(const Json& userData) {
  for (const auto& [key, kind, required] : SECTIONS) {
    const Json& section = json::at(userData, key);
    if (section.is_null() && required) return fmt::format("has no section \"{}\"", key);
    if (!section.is_null() && section.type() != kind) return fmt::format("has a section \"{}\" of another kind", key);
  }
  return {};
}

std::string playerProblem(const Json& user) {
  const Json& uid = json::at(user, "uid");
  if (!uid.is_string() || uid.get_ref<const std::string&>().empty()) return "has no player id";
  const double level = json::toNumber(json::at(user, "level"), NOT_A_NUMBER);
  const int maxLevel = Config::USER_LEVEL().maxLevel();
  if (!(level >= 1) || (maxLevel > 0 && level >= maxLevel + 1)) return "has a level outside the level table";
  for (const auto& [key, highest] : AMOUNTS) {
    const Json& value = json::at(user, key);
    if (!value.is_null() && std::isnan(json::toNumber(value, NOT_A_NUMBER)))
      return fmt::format("has an amount \"{}\" that is no number", key);
  }
  return {};
}

void mendAmounts(Json& user, std::vector<std::string>& mended) {
  for (const auto& [key, highest] : AMOUNTS) {
    if (!user.contains(key)) continue;
    const double value = json::toNumber(user[key]);
    if (value >= 0 && value <= highest) continue;
    const int kept = value < 0 ? 0 : highest;
    mended.push_back(fmt::format("\"{}\" was {}, and is now {}", key, json::dump(user[key]), kept));
    user[key] = kept;
  }
}

}  // namespace

StoreReading checkStoredUserData(Json& store) {
  if (!json::at(store, "UserData").is_object()) return {.unusable = "holds no user data"};
  Json& userData = store["UserData"];
  auto problem = sectionProblem(userData);
  if (problem.empty()) problem = playerProblem(userData["user"]);
  if (!problem.empty()) return {.unusable = std::move(problem)};
  StoreReading reading;
  mendAmounts(userData["user"], reading.mended);
  return reading;
}

}  // namespace velmora
