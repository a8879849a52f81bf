/*
 * Hands mails to the extension as JSON text, and turns the two status codes it knows into typed
 * events that carry the status level.
 */
#include "shell/native/mailHelper/MailHelper.h"

namespace velmora {

MailHelper::MailHelper() : ExtensionWrapper("com.quorvane.mobile.mailHelper", "MailHelperContext") {}

// Without a context `call` answers null, which counts as no composer.
bool MailHelper::isMailComposerAvailable() { return json::isTruthy(call("isMailComposerAvailable", {Json()})); }

void MailHelper::sendMailWithSubject(const Mail& mail) { call("sendMailWithSubject", {json::write(mail)}); }

bool MailHelper::translate(const StatusEvent& status) {
  // The codes are compared with the names of the event types, so a changed name would no longer
  // match what the extension sends.
  if (status.code == MailComposeEvent::MAIL_COMPOSE_EVENT.name()) {
    emit(MailComposeEvent::MAIL_COMPOSE_EVENT, status.level);
  } else if (status.code == MailUIEvent::MAIL_UI_EVENT.name()) {
    emit(MailUIEvent::MAIL_UI_EVENT, status.level);
  } else {
    return false;
  }
  return true;
}

}  // namespace velmora
