// The tables of the player's progress: experience per level, the login streak, VIP advantages and gift limits.
#pragma once

#include <map>
#include <vector>

namespace velmora {

class ConfigNode;

class UserLevelConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& userLevels);

  /// The experience to earn within a level to reach the next; 0 for a level that the table lacks.
  int getEXP(int level) const;
  int getSocialExp(int socialLevel) const;
  int maxLevel() const { return thresholds.empty() ? 0 : thresholds.rbegin()->first; }

 private:
  std::map<int, int> thresholds;
};

class DailyRewardConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& dailyReward);

  /// The coins of a day of the streak, counted from 0.
  int getReward(int day, bool isVIP) const;
  int getRewardNum() const { return static_cast<int>(coinsByDay.size()); }

 private:
  std::vector<int> coinsByDay;
};

struct VIPPrice {
  int days = 0;
  int cash = 0;
};

class VIPConfig {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  void merge(const ConfigNode& configMap);

  int normalMaxFriendCount() const { return _normalMaxFriendCount; }
  int vipMaxFriendCount() const { return _vipMaxFriendCount; }
  /// A VIP's factors of coin prices, visit rewards, the daily reward and the daily gift total.
  double coinDiscount() const { return _coinDiscount; }
  double visitPrize() const { return _visitPrize; }
  double loginPrize() const { return _loginPrize; }
  double giveGift() const { return _giveGift; }
  const std::vector<VIPPrice>& vipPrices() const { return _vipPrices; }

 private:
  int _normalMaxFriendCount = 0;
  int _vipMaxFriendCount = 0;
  double _coinDiscount = 1;
  double _visitPrize = 1;
  double _loginPrize = 1;
  double _giveGift = 1;
  std::vector<VIPPrice> _vipPrices;
};

class FreeGiftConfig {
 public:
  /// Gifts that may be sent in a day.
  int totalLimitTimes() const { return 10; }
  int vipTotalLimitTimes() const;
  /// Gifts sent to, or asked of, one friend in a day.
  int everyoneLimitTimes() const;
  /// Friends chosen in one request.
  int maxSelectFriends() const { return 5; }
};

}  // namespace velmora
