// What this device remembers about VIP membership, for the notices at login and the gift of the first purchase. Whether
// the player is a VIP is the server's word, which PlayerModel holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Object.h"

namespace velmora {

class VIPModel final : public Object {
 public:
  static constexpr std::string_view VIP_REWARD_GID = "V007";

  VIPModel();

  /// According to the previous login.
  bool isVIPLastTime() const { return _isVIPLastTime; }
  void setIsVIPLastTime(bool vip);
  /// True until the gift of the first purchase has been given.
  bool firstBecomeVIP() const { return _firstBecomeVIP; }
  void setFirstBecomeVIP(bool first);
  /// When the player was last told that the membership ends soon.
  std::int64_t lastPopupNoticeTime() const { return _lastPopupNoticeTime; }
  void setLastPopupNoticeTime(std::int64_t seconds);

 private:
  void writeFlags() const;

  bool _isVIPLastTime;
  bool _firstBecomeVIP;
  std::int64_t _lastPopupNoticeTime;
};

}  // namespace velmora
