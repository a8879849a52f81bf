// The player's five switches. They belong to the device, and each is on until it is turned off.
#pragma once

#include <array>

#include "platform/core/Object.h"

namespace velmora {

/// In the order of the settings popup.
enum class Setting { MUSIC, SOUND, COLLECTION_NOTIFY, DELIVER_NOTIFY, ROOM_BUILD_NOTIFY };

using SettingData = std::array<bool, 5>;

class SettingDataManager final : public Object {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  static SettingDataManager& getInstance();

  bool isOn(Setting setting) const;
  void setOn(Setting setting, bool on);
  /// Every switch, in the order of `Setting`.
  SettingData settingData() const;

  bool isMusiceOn() const { return isOn(Setting::MUSIC); }
  bool isSoundOn() const { return isOn(Setting::SOUND); }
  bool isCollectionNotifyOn() const { return isOn(Setting::COLLECTION_NOTIFY); }
  bool isDeliverNotifyOn() const { return isOn(Setting::DELIVER_NOTIFY); }
  bool isRoomBuildNotifyOn() const { return isOn(Setting::ROOM_BUILD_NOTIFY); }
};

}  // namespace velmora
