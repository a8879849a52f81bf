// The device's mail composer. Each mail handed to it is answered by one `MailComposeEvent`.
#pragma once

#include "shell/native/ExtensionWrapper.h"

namespace velmora {

// Holds a mail, the events that come back from the composer and the wrapper between them. A `Mail`
// goes out through `sendMailWithSubject`; the extension answers with status events, which
// `translate` turns into the typed events here, each with the status level as its text.
struct Mail {
  std::string subject;
  /// May hold markup.
  std::string messageBody;
  std::string toRecipients;
  std::string ccRecipients;
  std::string bccRecipients;
  /// From `ImageInfo::writeSnapshot`.
  std::string attachmentsData;

  // Pairs each member with its key in the JSON text that the extension receives. A member added
  // above needs a line here too, or it is left out of that text.
  void fields(auto&& field) {
    field("subject", subject);
    field("messageBody", messageBody);
    field("toRecipients", toRecipients);
    field("ccRecipients", ccRecipients);
    field("bccRecipients", bccRecipients);
    field("attachmentsData", attachmentsData);
  }
};

class MailComposeEvent final : public Event {
 public:
  // The text is also the status code that `translate` looks for.
  static constexpr EventType<MailComposeEvent> MAIL_COMPOSE_EVENT{"MAIL_COMPOSE_EVENT"};

  // The event takes the level as it came and does not hold it against these names, so a listener
  // should be ready for another text.
  static constexpr std::string_view MAIL_RESULT_SENT = "MAIL_SENT";
  static constexpr std::string_view MAIL_RESULT_CANCELED = "MAIL_CANCELED";
  static constexpr std::string_view MAIL_RESULT_SAVED = "MAIL_SAVED";
  static constexpr std::string_view MAIL_RESULT_FAILED = "MAIL_FAILED";
  static constexpr std::string_view MAIL_RESULT_UNKNOWN = "MAIL_UNKNOWN";

  MailComposeEvent(EventType<MailComposeEvent> type, std::string result) : Event(type), mailResult(std::move(result)) {}

  // Constant, so one listener cannot change what the next one reads.
  const std::string mailResult;
};

class MailUIEvent final : public Event {
 public:
  static constexpr EventType<MailUIEvent> MAIL_UI_EVENT{"MAIL_UI_EVENT"};

  MailUIEvent(EventType<MailUIEvent> type, std::string status) : Event(type), uiStatus(std::move(status)) {}

  const std::string uiStatus;
};

class MailHelper final : public ExtensionWrapper {
 public:
  MailHelper();

  bool isMailComposerAvailable();
  void sendMailWithSubject(const Mail& mail);

 private:
  // Called by the base class for each status event; false hands the event back to be emitted
  // unchanged.
  bool translate(const StatusEvent& status) override;
};

}  // namespace velmora
