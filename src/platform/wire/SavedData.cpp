#include "platform/wire/SavedData.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace velmora::saved {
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

constexpr const char* AMOUNTS[] = {"coin",      "cash",        "homeValue", "experience",
                                   "socialExp", "socialLevel", "loginDays", "loginTimes"};

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

std::string sectionProblem(const Json& userData) {
  for (const auto& [key, kind, required] : SECTIONS) {
    const Json& section = json::at(userData, key);
    if (section.is_null() && required) return fmt::format("has no section \"{}\"", key);
    if (!section.is_null() && section.type() != kind) return fmt::format("has a section \"{}\" of another kind", key);
  }
  return {};
}

std::string playerProblem(const Json& user, const Rules& rules) {
  const Json& uid = json::at(user, "uid");
  if (!uid.is_string() || uid.get_ref<const std::string&>().empty()) return "has no player id";
  const double level = json::toNumber(json::at(user, "level"), NOT_A_NUMBER);
  if (!(level >= 1) || (rules.maxLevel > 0 && level >= rules.maxLevel + 1))
    return "has a level outside the level table";
  for (const char* key : AMOUNTS) {
    const Json& value = json::at(user, key);
    if (!value.is_null() && std::isnan(json::toNumber(value, NOT_A_NUMBER)))
      return fmt::format("has an amount \"{}\" that is no number", key);
  }
  return {};
}

void mendAmounts(Json& user, std::vector<std::string>& mended) {
  for (const char* key : AMOUNTS) {
    if (!user.contains(key)) continue;
    const double value = json::toNumber(user[key]);
    if (value >= 0 && value <= MAX_AMOUNT) continue;
    const int kept = value < 0 ? 0 : MAX_AMOUNT;
    mended.push_back(fmt::format("\"{}\" was {}, and is now {}", key, json::dump(user[key]), kept));
    user[key] = kept;
  }
}

}  // namespace

std::string damageIn(const Json& userData, const Rules& rules) {
  if (!userData.is_object()) return "holds no user data";
  auto problem = sectionProblem(userData);
  if (problem.empty()) problem = playerProblem(userData["user"], rules);
  return problem;
}

Verdict check(Json& userData, const Rules& rules) {
  Verdict verdict{.damage = damageIn(userData, rules)};
  if (verdict.whole()) mendAmounts(userData["user"], verdict.mended);
  return verdict;
}

}  // namespace velmora::saved
