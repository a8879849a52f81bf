// The native side of local notifications: they go to the desktop's notifier, and stay listed until they are cancelled.
#pragma once

#include "platform/extensions/ExtensionContext.h"

namespace velmora {

class LocalNotifications final : public ExtensionContext {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  LocalNotifications();

  /// The notifications by their codes, each with the fields that it was posted with.
  const std::map<std::string, Json>& posted() const { return _posted; }
  /// As if the player had chosen that notification.
  void select(const std::string& code);

 private:
  void notify(const std::string& code, const Json& notification);

  std::map<std::string, Json> _posted;
  std::string selectedCode;
  Json selectedData;
};

}  // namespace velmora
