// The registry of the configuration: one object per section, filled once at start-up and read by the whole game.
// Include it from .cpp files; a header includes only the section whose types it names.
#pragma once

#include "config/DeviceConfig.h"
#include "config/HomeCareConfig.h"
#include "config/HostConfig.h"
#include "config/ItemConfig.h"
#include "config/LogConfig.h"
#include "config/NPCConfig.h"
#include "config/PaymentConfig.h"
#include "config/ProgressionConfig.h"
#include "config/RoomsConfig.h"
#include "config/SavedRulesConfig.h"
#include "config/SizeConfig.h"
#include "config/StyleConfig.h"
#include "config/TimeConfig.h"
#include "platform/core/Runtime.h"

namespace velmora {

class Config {
 public:
  /// Fills the language table and every section from the `data` member of the configuration file. `DEVICE` must be
  /// initialised first. Throws a `ConfigError` that names the key at fault.
  static void merge(const ConfigNode& data);

  static constexpr SizeConfig SIZE() { return {}; }
  static constexpr FreeGiftConfig FREEGIFT() { return {}; }
  static DeviceConfig& DEVICE() { return service<DeviceConfig>(); }
  static HostConfig& HOST() { return service<HostConfig>(); }
  static ItemConfig& ITEMS() { return service<ItemConfig>(); }
  static ItemCatesConfig& ITEM_CATES() { return service<ItemCatesConfig>(); }
  static StyleConfig& STYLE() { return service<StyleConfig>(); }
  static RoomsConfig& ROOM() { return service<RoomsConfig>(); }
  static UserLevelConfig& USER_LEVEL() { return service<UserLevelConfig>(); }
  static DeliverConfig& QUICK_DELIVER() { return service<DeliverConfig>(); }
  static QuickBuildRoomConfig& QUICK_BUILD_ROOM() { return service<QuickBuildRoomConfig>(); }
  static HomeCareConfig& HOME_CARE() { return service<HomeCareConfig>(); }
  static NPCConfig& NPC() { return service<NPCConfig>(); }
  static PaymentConfig& PAYMENT() { return service<PaymentConfig>(); }
  static DailyRewardConfig& DAILY_REWARD() { return service<DailyRewardConfig>(); }
  static CollectionConfig& COLLECTION() { return service<CollectionConfig>(); }
  static LogConfig& LOG() { return service<LogConfig>(); }
  static JobConfig& JOB() { return service<JobConfig>(); }
  static VIPConfig& VIP() { return service<VIPConfig>(); }
  static SavedRulesConfig& SAVED_RULES() { return service<SavedRulesConfig>(); }
};

}  // namespace velmora
