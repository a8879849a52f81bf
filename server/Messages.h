// The notes that one player's actions leave for another.
#pragma once

#include "server/Call.h"

namespace velmora::server::messages {

inline constexpr std::string_view INVITE = "invite";
inline constexpr std::string_view ACCEPTED = "accepted";
inline constexpr std::string_view VISIT = "visit";
inline constexpr std::string_view ASK_GIFT = "askgift";
inline constexpr std::string_view GIVE_GIFT = "givegift";
inline constexpr std::string_view ANSWER_GIFT = "answergift";

struct Message {
  std::string_view type;
  const Account& sender;
  const Account& recipient;
  std::string part;
};

struct Answered {
  Account sender;
  std::string part;
};

/// A message without a part takes the place of an earlier one of its type between the two.
void send(const Call& call, const Message& message);
void withdraw(const Call& call, const Message& message);
/// Removes the message that the request's "id" names; refuses one that is gone, another's or of another type.
Answered answer(const Call& call, std::initializer_list<std::string_view> types);
int unreadCount(const Call& call);

Json list(Call& call);

}  // namespace velmora::server::messages
