// What the pages of the friends panel ask for. Either code may be empty.
#pragma once

#include <string>

#include "platform/core/Event.h"

namespace velmora {

class FriendListEvent final : public Event {
 public:
  using Type = EventType<FriendListEvent>;

  static constexpr Type CLICK_VISITE_FRIEND{"clickVisitFriend"};
  static constexpr Type CLICK_ADD_NEW_FRIEND{"clickAddNewFriend"};
  static constexpr Type CLICK_REMOVE_FRIEND{"clickRemoveFriend"};
  static constexpr Type CLICK_BLANK_FRIEND_UNIT{"clickBlankFriendUnit"};
  static constexpr Type CLICK_SUGGEST_BUTTON{"clickSuggestButton"};

  explicit FriendListEvent(Type type, std::string ucode = {}, std::string uid = {})
      : Event(type, Bubbles::YES), ucode(std::move(ucode)), uid(std::move(uid)) {}

  const std::string ucode;
  const std::string uid;
};

}  // namespace velmora
