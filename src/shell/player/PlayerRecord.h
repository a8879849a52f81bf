// The "user" section of the user data, which is also how the server describes a player.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

/// The social-network account that a player is connected to.
struct ConnectData {
  std::string name;
  /// The address of the profile picture.
  std::string avatar;
  std::string type;

  void fields(auto&& field) {
    field("name", name);
    field("avatar", avatar);
    field("type", type);
  }
};

struct PlayerRecord {
  struct RawData {
    /// The version that the player last ran, and when that changed.
    std::string version;
    std::int64_t updateTime = 0;
    int resetTimes = 0;
    /// Whether the player has redeemed an invite code.
    bool hasInviteCode = true;

    void fields(auto&& field) {
      field("version", version);
      field("updateTime", updateTime);
      field("resetTimes", resetTimes);
      field("hasInviteCode", hasInviteCode);
    }
  };

  std::string uid;
  std::string ucode;
  int coin = 0;
  int cash = 0;
  int homeValue = 0;
  int level = 0;
  int experience = 0;
  std::int64_t lastLoginTime = 0;
  int loginDays = 0;
  int loginTimes = 0;
  std::string locale;
  std::int64_t createTime = 0;
  /// 1 until the first store purchase.
  int firstPay = 1;
  int status = 0;
  /// The version that wrote the record.
  std::string version;
  int socialExp = 0;
  int socialLevel = 0;
  RawData rawdata;
  ConnectData connectData;
  std::string connectId;

  void fields(auto&& field) {
    field("uid", uid);
    field("ucode", ucode);
    field("coin", coin);
    field("cash", cash);
    field("homeValue", homeValue);
    field("level", level);
    field("experience", experience);
    field("lastLoginTime", lastLoginTime);
    field("loginDays", loginDays);
    field("loginTimes", loginTimes);
    field("locale", locale);
    field("createTime", createTime);
    field("firstPay", firstPay);
    field("status", status);
    field("version", version);
    field("socialExp", socialExp);
    field("socialLevel", socialLevel);
    field("rawdata", rawdata);
    field("connectData", connectData);
    field("connectId", connectId);
  }
};

}  // namespace velmora
