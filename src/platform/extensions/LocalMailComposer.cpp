/*
 * Turns a mail request into a MIME message in a file and reports the outcome to the game as an
 * event. `compose` writes the headers, then the HTML body and, if there is one, the picture, each
 * encoded by `part`; `send` stores the result and picks the event's text.
 */
#include "platform/extensions/LocalMailComposer.h"

#include <fmt/format.h>

#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/extensions/ImageInfo.h"
#include "platform/io/Encoding.h"
#include "platform/io/Files.h"

namespace velmora {
namespace {

// Every part is Base64, in which this cannot occur.
constexpr std::string_view BOUNDARY = "=_velmora_part";
// MIME allows encoded lines of at most 76 characters.
constexpr std::size_t LINE_LENGTH = 76;

// The headers come without a final line break; the empty line that ends them is added here.
std::string part(std::string_view headers, std::string_view content) {
  auto text = fmt::format("--{}\r\n{}\r\nContent-Transfer-Encoding: base64\r\n\r\n", BOUNDARY, headers);
  const auto encoded = base64(content);
  // An encoded text of 100 characters gives lines of 76 and 24, as `append` stops at the end of
  // the text. Empty content adds no line.
  for (std::size_t start = 0; start < encoded.size(); start += LINE_LENGTH) {
    text.append(encoded, start, LINE_LENGTH).append("\r\n");
  }
  return text;
}

std::string compose(const Json& mail) {
  const auto field = [&](std::string_view key) { return json::toText(json::at(mail, key)); };
  std::string text;
  for (const auto& [header, key] :
       {std::pair{"To", "toRecipients"}, {"Cc", "ccRecipients"}, {"Bcc", "bccRecipients"}}) {
    // A line break would end the header, so "a\nb" is written as "a b". A field without recipients
    // gets no header.
    if (!field(key).empty()) text += fmt::format("{}: {}\r\n", header, replaceAll(field(key), "\n", " "));
  }
  // Headers are plain ASCII, so the subject goes in as a Base64 encoded word, which also keeps its
  // line breaks out of the header.
  text += fmt::format("Subject: =?UTF-8?B?{}?=\r\n", base64(field("subject")));
  text += fmt::format("MIME-Version: 1.0\r\nContent-Type: multipart/mixed; boundary=\"{}\"\r\n\r\n", BOUNDARY);
  text += part("Content-Type: text/html; charset=UTF-8", field("messageBody"));
  // A description that cannot be read does not fail the mail, which then goes without an
  // attachment.
  if (const auto image = ImageInfo::read(field("attachmentsData"))) {
    text += part(fmt::format("Content-Type: {}\r\nContent-Disposition: attachment; filename=\"{}\"", image->mediaType,
                             image->fileName),
                 image->bytes);
  }
  return text + fmt::format("--{}--\r\n", BOUNDARY);
}

}  // namespace

LocalMailComposer::LocalMailComposer() {
  defineQuery("isMailComposerAvailable", [this](const Json&) { return available; });
  defineAction("sendMailWithSubject",
               [this](const Json& arguments) { report("MAIL_COMPOSE_EVENT", send(json::at(arguments, 0))); });
}

std::string LocalMailComposer::send(const Json& mail) const {
  // Decided before anything is composed, so a cancelled mail leaves no file.
  if (cancels) return "MAIL_CANCELED";
  const auto error = replaceFile(unusedPath(service<Profile>().folder() / "outbox" / "mail.eml"), compose(mail));
  return error ? "MAIL_FAILED" : "MAIL_SENT";
}

}  // namespace velmora
