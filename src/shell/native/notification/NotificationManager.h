// The device's local notifications.
#pragma once

#include "shell/native/ExtensionWrapper.h"

namespace velmora {

// Becomes JSON through `fields` when `notify` hands it to the extension, with the defaults below
// standing for whatever the caller leaves unset.
struct Notification {
  /// Comes back in the `NotificationEvent` when the player chooses the notification.
  Json actionData;
  std::string actionLabel;
  int deplaySeconds = 0;
  std::string alertBody;
  bool hasAction = true;
  int badgeNumber = 0;
  bool playSound = true;

  // The strings are the keys in the written JSON, so they must stay as they are even if a member
  // is renamed. A new member is left out until it is listed here.
  void fields(auto&& field) {
    field("actionData", actionData);
    field("actionLabel", actionLabel);
    field("deplaySeconds", deplaySeconds);
    field("alertBody", alertBody);
    field("hasAction", hasAction);
    field("badgeNumber", badgeNumber);
    field("playSound", playSound);
  }
};

class NotificationEvent final : public Event {
 public:
  static constexpr EventType<NotificationEvent> NOTIFICATION_ACTION{"notificationAction"};

  // The members are const, so one listener cannot alter what the next one reads.
  NotificationEvent(EventType<NotificationEvent> type, std::string code, Json data, bool fromLaunch)
      : Event(type, Bubbles::YES),
        notificationCode(std::move(code)),
        actionData(std::move(data)),
        isFromLaunch(fromLaunch) {}

  const std::string notificationCode;
  const Json actionData;
  const bool isFromLaunch;
};

class NotificationManager final : public ExtensionWrapper {
 public:
  static constexpr bool MADE_ON_FIRST_USE = true;
  NotificationManager();

  /// The code names the notification for `cancel`.
  void notify(const std::string& code, const Notification& notification);
  void cancel(const std::string& code) { call("cancel", {code}); }
  void cancelAll() { call("cancelAll"); }

 private:
  // True means that the status was one of the two for a chosen notification and has gone out as an
  // event.
  bool translate(const StatusEvent& status) override;
};

}  // namespace velmora
