// The player's own account: identity, currencies, levels, login counters, VIP state and social connection. Whatever
// pays, rewards or levels the player goes through its setters.
#pragma once

#include "base/signals/Signal.h"
#include "shell/manager/BaseMonitorModel.h"
#include "shell/player/PlayerRecord.h"

namespace velmora {

/// OFFLINE until the server has said which of the other two holds.
enum class VIPStatus { IS_VIP = 0, IS_NOT_VIP = 1, OFFLINE = 2 };

class PlayerModel final : public BaseMonitorModel {
 public:
  /// The level from which the friend list is open.
  static constexpr int FRIEND_LIST_LEVEL = 3;

  Signal coinChanged{this};
  Signal cashChanged{this};
  /// Once for each level gained.
  Signal levelChanged{this};
  Signal expChanged{this};
  Signal homeValueChanged{this};
  Signal socialExpChanged{this};
  Signal socialLevelChanged{this};

  std::string_view key() const override { return "user"; }
  /// Signals nothing. From here on requests are signed for this player.
  void fill(const Json& section) override;
  Json encode() const override;
  /// Takes over another record, but keeps this device's identity and version bookkeeping.
  void reset(const Json& section);

  const std::string& uid() const { return record.uid; }
  const std::string& ucode() const { return record.ucode; }
  void setUcode(const std::string& ucode);
  std::int64_t createTime() const { return record.createTime; }
  /// The server's verdict on the account; 0 is normal.
  int status() const { return record.status; }
  void setStatus(int status) { record.status = status; }

  // Amounts are held from none to `MAX_AMOUNT`, the range that a save may hold.
  int coin() const { return record.coin; }
  void setCoin(int coin);
  int cash() const { return record.cash; }
  void setCash(int cash);
  int homeValue() const { return record.homeValue; }
  void setHomeValue(int value);
  bool firstPay() const { return record.firstPay != 0; }
  void setFirstPay(bool stillToCome);

  int level() const { return record.level; }
  void setLevel(int level);
  /// Counted within the level. At the table's last level it may pass `maxExperience`.
  int experience() const { return record.experience; }
  void setExperience(int experience);
  int maxExperience() const;
  int socialLevel() const { return record.socialLevel; }
  int socialExp() const { return record.socialExp; }
  void setSocialExp(int experience);
  int maxSocialExp() const;

  /// True from the player's creation until the game first goes into the background.
  bool isFirstEnterGame() const { return _isFirstEnterGame; }
  void setIsFirstEnterGame(bool first) { _isFirstEnterGame = first; }
  std::int64_t lastLoginTime() const { return record.lastLoginTime; }
  void setLastLoginTime(std::int64_t seconds);
  /// The day of the daily-reward streak, from 0.
  int loginDays() const { return record.loginDays; }
  void setLoginDays(int day);
  int loginTimes() const { return record.loginTimes; }
  void setLoginTimes(int count);
  const std::string& currentVersion() const { return record.rawdata.version; }
  std::int64_t versionUpdateTime() const { return record.rawdata.updateTime; }
  void setCurrentVersion(const std::string& version, std::int64_t updateTime);

  VIPStatus vipStatus() const { return _vipStatus; }
  void setVipStatus(VIPStatus status);
  bool isVIP() const { return _vipStatus == VIPStatus::IS_VIP; }
  /// As the server wrote it.
  const std::string& vipExpire() const { return _vipExpire; }
  void setVipExpire(std::string expire) { _vipExpire = std::move(expire); }

  bool hasConnected() const { return !record.connectId.empty(); }
  const std::string& connectId() const { return record.connectId; }
  const std::string& connectName() const { return record.connectData.name; }
  const std::string& userHeadImage() const { return record.connectData.avatar; }
  void setConnectData(std::string connectId, ConnectData data);
  void clearConnectData() { setConnectData({}, {}); }
  bool hasInviteCode() const { return record.rawdata.hasInviteCode; }
  void setHasInviteCode(bool redeemed);

 private:
  void read(const Json& section);
  void setCurrency(int& balance, int wanted, const std::string& name, Signal& changed);

  PlayerRecord record;
  bool _isFirstEnterGame = false;
  VIPStatus _vipStatus = VIPStatus::OFFLINE;
  std::string _vipExpire;
};

}  // namespace velmora
