/*
 * Keeps each switch under its own key in the store "SettingData". Reads ask the store each time,
 * and a change is flushed at once.
 */
#include "shell/manager/SettingDataManager.h"

#include "platform/core/Runtime.h"
#include "platform/io/Stores.h"

namespace velmora {
namespace {

Store& store() { return service<Stores>().open("SettingData"); }

const char* keyOf(Setting setting) {
  // The value of the enum is the index here, so both must keep the same order: `DELIVER_NOTIFY` is
  // 3 and gives "isDeliverNotifyOn". `at` throws on a value past the end.
  constexpr std::array KEYS = {"isMusicOn", "isSoundOn", "isCollectionNotifyOn", "isDeliverNotifyOn",
                               "isRoomBuildNotifyOn"};
  return KEYS.at(static_cast<std::size_t>(setting));
}

}  // namespace

SettingDataManager& SettingDataManager::getInstance() { return service<SettingDataManager>(); }

bool SettingDataManager::isOn(Setting setting) const {
  const Json& stored = json::at(store().data(), keyOf(setting));
  // Null counts as on, so a switch needs no stored value until the player first changes it.
  return stored.is_null() || json::isTruthy(stored);
}

void SettingDataManager::setOn(Setting setting, bool on) {
  store().data()[keyOf(setting)] = on;
  store().flush();
}

SettingData SettingDataManager::settingData() const {
  return {isMusiceOn(), isSoundOn(), isCollectionNotifyOn(), isDeliverNotifyOn(), isRoomBuildNotifyOn()};
}

}  // namespace velmora
