// The payloads of the messages about friends and invite codes.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace velmora {

/// Either the uid or the friend code may be empty.
class FriendEvent final : public Event {
 public:
  static constexpr EventType<FriendEvent> ADD_NEW_FRIEND{"addNewFriend"};
  static constexpr EventType<FriendEvent> VISIT_FRIEND{"visitFriend"};
  static constexpr EventType<FriendEvent> REMOVE_FRIEND{"removeFriend"};

  FriendEvent(EventType<FriendEvent> type, std::string uid, std::string ucode = {})
      : Event(type), uid(std::move(uid)), ucode(std::move(ucode)) {}

  const std::string uid;
  const std::string ucode;
};

class FBFriendEvent final : public Event {
 public:
  static constexpr EventType<FBFriendEvent> ADD_FB_FRIEND{"addFBFriend"};

  FBFriendEvent(EventType<FBFriendEvent> type, std::string connectId)
      : Event(type, Bubbles::YES), connectId(std::move(connectId)) {}

  const std::string connectId;
};

class InviteCodeEvent final : public Event {
 public:
  static constexpr EventType<InviteCodeEvent> GET_INVITE_CODE_REWARD{"getInviteCodeReward"};

  InviteCodeEvent(EventType<InviteCodeEvent> type, std::string inviteCode)
      : Event(type, Bubbles::YES), inviteCode(std::move(inviteCode)) {}

  /// As it was typed.
  const std::string inviteCode;
};

class InviteCodePrizeEvent final : public Event {
 public:
  static constexpr EventType<InviteCodePrizeEvent> INVITE_PRIZES{"invitePrizes"};

  InviteCodePrizeEvent(EventType<InviteCodePrizeEvent> type, int num, int prizes)
      : Event(type), num(num), prizes(prizes) {}

  /// The players who used the code, and the cash for them.
  const int num;
  const int prizes;
};

}  // namespace velmora
