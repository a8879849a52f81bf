/*
 * Forwards notification requests to the native extension by function name, and turns its two
 * status codes for a chosen notification into one event.
 */
#include "shell/native/notification/NotificationManager.h"

namespace velmora {

NotificationManager::NotificationManager()
    : ExtensionWrapper("com.quorvane.mobile.notification", "LocalNotificationsContext") {
  call("createManager");
  call("checkForNotificationAction");
}

void NotificationManager::notify(const std::string& code, const Notification& notification) {
  call("notify", {code, json::write(notification)});
}

bool NotificationManager::translate(const StatusEvent& status) {
  const bool launched = status.code == "notificationLaunched";
  if (!launched && status.code != "notificationSelected") return false;
  // Code and data are asked of the extension at this point; the status itself only decides
  // `launched`.
  emit(NotificationEvent::NOTIFICATION_ACTION, json::toText(call("getSelectedNotificationCode")),
       call("getSelectedNotificationData"), launched);
  return true;
}

}  // namespace velmora
