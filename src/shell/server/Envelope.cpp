/*
 * Builds the signed form of a request and reads the envelope of a reply. Reading settles failed
 * transfers first and then insists on a numeric code, so a malformed body ends as PARSE_ERROR and
 * not as success.
 */
#include "shell/server/Envelope.h"

#include <fmt/format.h>

#include "config/Config.h"
#include "platform/core/Random.h"

namespace velmora {
namespace {

// Read leniently, null or a word would count as 0, which is success.
bool isCode(const Json& value) {
  if (!value.is_string()) return value.is_number();
  const auto& text = value.get_ref<const std::string&>();
  // Text must consist of digits: "12" passes, while "", "-1" and "1x" do not.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

ReplyEnvelope ReplyEnvelope::read(const Response& response) {
  if (response.outcome == Response::Outcome::IO_ERROR) return {.code = ServerCode::IO_ERROR};
  if (response.outcome == Response::Outcome::SECURITY_ERROR) return {.code = ServerCode::SECURITY_ERROR};
  const Json reply = json::parse(response.body).value_or(Json());
  const Json& code = json::at(reply, "code");
  constexpr int UNREADABLE = static_cast<int>(ServerCode::PARSE_ERROR);
  return {.code = static_cast<ServerCode>(isCode(code) ? json::toInt(code, UNREADABLE) : UNREADABLE),
          .data = json::at(reply, "data"),
          .msg = json::toText(json::at(reply, "msg"))};
}

HttpRequest signedRequest(std::string_view callName, const Json& data, const Signer& signer) {
  auto& host = Config::HOST();
  Json body = Json::object();
  if (json::isTruthy(data)) body["data"] = data;
  // The order of the parts and the bars between them belong to the signature; changing either
  // changes the digest.
  body["sig"] = md5Hex(fmt::format("{}|{}|{}|{}", signer.uid, callName, host.secret(), signer.key));
  body["uid"] = signer.uid;
  body["v"] = host.appVersion();
  body["key"] = signer.key;
  // The whole body travels as JSON text in one form field, which `Server` also reads for its
  // console entry.
  return {.url = fmt::format("{}{}", host.api(), callName), .form = Form{{"s", json::dump(body)}}};
}

int drawKeySalt() { return service<Random>().below(1000); }

}  // namespace velmora
