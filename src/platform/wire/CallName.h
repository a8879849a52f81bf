// The paths of the game server's calls, for the game and the stand-in server alike.
#pragma once

#include <string_view>

namespace velmora::CallName {

// Constant paths, one for each call, grouped by the segment after "/api/": user, pay, friend,
// message, gift and mail. Each is a view of a string literal, so its text lasts as long as the
// program and nothing has to own it. Being inline, a constant is one and the same object in all
// the sources that include it.
inline constexpr std::string_view LOGIN = "/api/user/login";
inline constexpr std::string_view SAVE_DATA = "/api/user/set";
inline constexpr std::string_view GET_USER_DATA = "/api/user/get";
inline constexpr std::string_view SEND_LOG = "/api/user/log";
inline constexpr std::string_view VIP = "/api/user/vip";
inline constexpr std::string_view GOOGLE_PAY = "/api/pay/google";
inline constexpr std::string_view PAY_CONSUME = "/api/pay/consume";
inline constexpr std::string_view CONNECT_PLATFORM = "/api/friend/connect";
inline constexpr std::string_view CANCEL_CONNECT = "/api/friend/break";
inline constexpr std::string_view GET_FRIENDS_LIST = "/api/friend/list";
inline constexpr std::string_view GET_SUGGEST_FRIENDS = "/api/friend/suggest";
inline constexpr std::string_view ADD_NEW_FRIEND = "/api/friend/invite";
inline constexpr std::string_view VISIT_FRIEND = "/api/friend/visit";
inline constexpr std::string_view ACCEPT_FRIEND = "/api/friend/accept";
inline constexpr std::string_view REMOVE_FRIEND = "/api/friend/remove";
inline constexpr std::string_view VERIFY_INVITE_CODE = "/api/friend/verify";
inline constexpr std::string_view INVITE_PRIZE = "/api/friend/prize";
inline constexpr std::string_view GET_MESSAGES = "/api/message/get";
inline constexpr std::string_view ANSWER_GIFT = "/api/gift/answer";
// Name and path can use different words, as "take" here and "give" for `SEND_GIFT`, so a path
// can't be derived from its constant's name.
inline constexpr std::string_view RECIEVE_GIFT = "/api/gift/take";
inline constexpr std::string_view REQUEST_GIFT = "/api/gift/ask";
inline constexpr std::string_view SEND_GIFT = "/api/gift/give";
inline constexpr std::string_view OPEN_MAIL = "/api/mail/open";

}  // namespace velmora::CallName
