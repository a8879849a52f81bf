/*
 * Holds three remembered values in memory and mirrors them in the game data's flags. The
 * constructor reads them once, and each setter writes all three back.
 */
#include "economy/vip/VIPModel.h"

#include "shell/manager/GameDataManager.h"

namespace velmora {
namespace {

constexpr std::string_view IS_VIP_LAST_TIME = "isVIPLastTime";
constexpr std::string_view IS_FIRST_BECOME_VIP = "isFirstBecomeVIP";
constexpr std::string_view LAST_NOTICE_TIME = "lastNoticeTime";

bool readSwitch(std::string_view name, bool fallback) {
  const Json flag = GameDataManager::getInstance().getFlag(name);
  // A missing flag takes the fallback, but a stored false stays false. A device without a record
  // therefore still counts the next purchase as the first.
  return flag.is_null() ? fallback : json::isTruthy(flag);
}

}  // namespace

VIPModel::VIPModel()
    : _isVIPLastTime(readSwitch(IS_VIP_LAST_TIME, false)),
      _firstBecomeVIP(readSwitch(IS_FIRST_BECOME_VIP, true)),
      _lastPopupNoticeTime(json::toInt64(GameDataManager::getInstance().getFlag(LAST_NOTICE_TIME))) {}

void VIPModel::setIsVIPLastTime(bool vip) {
  _isVIPLastTime = vip;
  writeFlags();
}

void VIPModel::setFirstBecomeVIP(bool first) {
  _firstBecomeVIP = first;
  writeFlags();
}

void VIPModel::setLastPopupNoticeTime(std::int64_t seconds) {
  _lastPopupNoticeTime = seconds;
  writeFlags();
}

// Writes from memory, so a flag changed elsewhere after construction is overwritten by the next
// setter.
void VIPModel::writeFlags() const {
  auto& gameData = GameDataManager::getInstance();
  gameData.setFlag(IS_VIP_LAST_TIME, _isVIPLastTime);
  gameData.setFlag(IS_FIRST_BECOME_VIP, _firstBecomeVIP);
  gameData.setFlag(LAST_NOTICE_TIME, _lastPopupNoticeTime);
}

}  // namespace velmora
