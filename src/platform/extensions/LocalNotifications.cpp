/*
 * Shows notifications on the desktop and keeps their fields by code, so that a later selection can
 * hand them to the game. A selection is passed on in two steps: the event carries no data, and the
 * game then asks for the code and the data through the two queries.
 */
#include "platform/extensions/LocalNotifications.h"

#include "platform/core/Runtime.h"
#include "platform/io/Desktop.h"

namespace velmora {

LocalNotifications::LocalNotifications() {
  defineAction("createManager", [](const Json&) {});
  // The desktop never starts the game from a notification, so none is ever pending.
  defineAction("checkForNotificationAction", [](const Json&) {});
  defineAction("notify",
               [this](const Json& arguments) { notify(json::toText(json::at(arguments, 0)), json::at(arguments, 1)); });
  defineAction("cancel", [this](const Json& arguments) { _posted.erase(json::toText(json::at(arguments, 0))); });
  defineAction("cancelAll", [this](const Json&) { _posted.clear(); });
  defineQuery("getSelectedNotificationCode", [this](const Json&) { return selectedCode; });
  defineQuery("getSelectedNotificationData", [this](const Json&) { return selectedData; });
}

void LocalNotifications::select(const std::string& code) {
  selectedCode = code;
  // The code must still be listed: `at` throws for one that was never posted or has been
  // cancelled.
  selectedData = json::at(_posted.at(code), "actionData");
  report("notificationSelected");
}

void LocalNotifications::notify(const std::string& code, const Json& notification) {
  // Posting a code again replaces the earlier fields under it.
  _posted[code] = notification;
  service<Desktop>().showNotification(json::toText(json::at(notification, "actionLabel")),
                                      json::toText(json::at(notification, "alertBody")));
}

}  // namespace velmora
