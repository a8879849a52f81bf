// The payloads of choosing an account and of putting its data into the running game.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Json.h"

namespace velmora {

class AccountEvent final : public Event {
 public:
  /// A row of an account popup was picked.
  static constexpr EventType<AccountEvent> SELECT_ACCOUNT{"selectAccount"};
  /// What that means in the recovery popup: take the server's data, or keep the device's.
  static constexpr EventType<AccountEvent> SELECT_REMOTE_DATA{"selectRemoteData"};
  static constexpr EventType<AccountEvent> SELECT_LOCAL_DATA{"selectLocalData"};

  AccountEvent(EventType<AccountEvent> type, std::string uid, int level, bool onDevice = false)
      : Event(type, Bubbles::YES), uid(std::move(uid)), level(level), onDevice(onDevice) {}

  const std::string uid;
  const int level;
  /// True when the row picked is that of the account held on this device.
  const bool onDevice;
};

class ReplaceUserDataEvent final : public Event {
 public:
  static constexpr EventType<ReplaceUserDataEvent> REPLACE_USER_DATA{"replaceUserData"};

  explicit ReplaceUserDataEvent(Json userData) : Event(REPLACE_USER_DATA), data(std::move(userData)) {}

  /// All the sections of a user data, as the game takes them.
  const Json data;
};

}  // namespace velmora
