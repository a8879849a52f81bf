/*
 * Reads level thresholds, daily coins and VIP advantages from the configuration and answers
 * lookups on them, so that callers need not check levels or days for range. The VIP factors reach
 * beyond their own class: the daily reward and the daily gift total fetch them through
 * Config::VIP() at the time of the call.
 */
#include "config/ProgressionConfig.h"

#include <algorithm>
#include <array>

#include "config/Config.h"
#include "config/ConfigNode.h"
#include "platform/core/Text.h"
#include "shell/Game.h"

namespace velmora {
namespace {

constexpr std::array SOCIAL_EXP_CONFIG = {0, 3, 20, 50, 85, 125, 170, 220, 275, 335, 400, 470, 545, 625};

}  // namespace

void UserLevelConfig::merge(const ConfigNode& userLevels) {
  // The keys are level numbers held as text. A repeated level overwrites the earlier one.
  for (const auto& entry : userLevels.members()) thresholds[json::toInt(Json(entry.key()))] = entry["exp"].integer();
}

int UserLevelConfig::getEXP(int level) const {
  const auto found = thresholds.find(level);
  return found == thresholds.end() ? 0 : found->second;
}

int UserLevelConfig::getSocialExp(int socialLevel) const {
  // Levels are clamped to the ends of the table: -2 reads entry 0, and 20 reads entry 13, which is
  // 625. The lower clamp has to come before the cast, or a negative level would turn into a huge
  // index and read the last entry.
  return SOCIAL_EXP_CONFIG.at(
      std::min(static_cast<std::size_t>(std::max(socialLevel, 0)), SOCIAL_EXP_CONFIG.size() - 1));
}

void DailyRewardConfig::merge(const ConfigNode& dailyReward) { coinsByDay = dailyReward.integers(); }

int DailyRewardConfig::getReward(int day, bool isVIP) const {
  if (day < 0 || day >= getRewardNum()) return 0;
  const int coins = coinsByDay[static_cast<std::size_t>(day)];
  return isVIP ? truncateToInt(coins * Config::VIP().loginPrize()) : coins;
}

void VIPConfig::merge(const ConfigNode& configMap) {
  const auto advantages = configMap["vipPromot"];
  const auto friendCounts = advantages["fcount"].integers(2);
  _normalMaxFriendCount = friendCounts[0];
  _vipMaxFriendCount = friendCounts[1];
  _coinDiscount = advantages["coinDiscount"].real();
  _visitPrize = advantages["visitPrize"].real();
  _loginPrize = advantages["loginPrize"].real();
  _giveGift = advantages["giveGift"].real();
  for (const auto& row : configMap["vipPrices"].elements()) {
    const auto cells = row.integers(2);
    _vipPrices.push_back({.days = cells[0], .cash = cells[1]});
  }
}

int FreeGiftConfig::vipTotalLimitTimes() const { return truncateToInt(totalLimitTimes() * Config::VIP().giveGift()); }

int FreeGiftConfig::everyoneLimitTimes() const { return Game::isVIP() ? 3 : 1; }

}  // namespace velmora
