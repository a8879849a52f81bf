// The names of the sounds in the sound bundle. Widgets are silent: their owners play these.
#pragma once

#include <string_view>

namespace velmora::SoundName {

inline constexpr std::string_view BG_MUSIC = "BG_MUSIC";
inline constexpr std::string_view SHOW_POPUP = "SHOW_POPUP";
inline constexpr std::string_view SELL_ITEM = "SELL_ITEM";
inline constexpr std::string_view CHANGE_WALL = "CHANGE_WALL";
inline constexpr std::string_view BUY_ITEM = "BUY_ITEM";
// FriendCareItemCommand plays this when its icon sets off for the social level area.
inline constexpr std::string_view ADD_STH = "ADD_STH";
inline constexpr std::string_view BUILD_ROOM = "BUILD_ROOM";
inline constexpr std::string_view UNLOCK_NPC = "UNLOCK_NPC";
inline constexpr std::string_view CAMERA = "CAMERA";
inline constexpr std::string_view RECEIVE_ITEM = "RECEIVE_ITEM";
inline constexpr std::string_view LEVEL_UP = "LEVEL_UP";
inline constexpr std::string_view MISSION_COMPLETE = "MISSION_COMPLETE";
// The constant and the sound's name differ here, so neither can be worked out from the other; a
// change to the string changes which sound is asked for.
inline constexpr std::string_view JOB_COMPLETE = "JOB_OVER";
// Another pair that differs. It is played when the care icon is tapped.
inline constexpr std::string_view HIT_FRIEND_HEAT = "HIT_YEAH";
inline constexpr std::string_view GET_INCOME = "GET_INCOME";

}  // namespace velmora::SoundName
