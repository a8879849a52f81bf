// Asks to add the visited player as a friend.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace velmora {

class FriendAreaEvent final : public Event {
 public:
  static constexpr EventType<FriendAreaEvent> CLICK_FRIENDAREA_ADDFRIEND{"clickFriendAreaAddFriend"};

  FriendAreaEvent(EventType<FriendAreaEvent> type, std::string ucode, std::string uid)
      : Event(type, Bubbles::YES), ucode(std::move(ucode)), uid(std::move(uid)) {}

  const std::string ucode;
  const std::string uid;
};

}  // namespace velmora
