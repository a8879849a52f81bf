// The names of the device-local flags that several classes share.
#pragma once

#include <string_view>

namespace velmora::FlagDataName {

/// How often the new items were announced under this version.
inline constexpr std::string_view SHOW_NEW_ITEM_POPUP = "showNewItemPopup";
inline constexpr std::string_view SHOW_DAILY_REWARD_POPUP = "showDailyRewardPopup";
/// Holds a time: when the update popup was last shown.
inline constexpr std::string_view APP_VERSION = "appVersion";
inline constexpr std::string_view FREE_GIFT_LOG = "freeGiftlog";
inline constexpr std::string_view VISIT_FRIEND_LOG = "visitFriendLog";
inline constexpr std::string_view HELP_FRIEND_CLEAN_ITEM_LOG = "helpFriendCleanItemLog";
inline constexpr std::string_view HELP_FRIEND_FIX_ITEM_LOG = "helpFriendFixItemLog";
inline constexpr std::string_view HELP_FRIEND_WATER_ITEM_LOG = "helpFriendWaterItemLog";

}  // namespace velmora::FlagDataName
