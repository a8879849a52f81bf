// The two envelopes of the wire: the signed form of a request, and `{code, data, msg}` of a reply.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/io/Http.h"
#include "platform/wire/ServerCode.h"

namespace velmora {

struct ReplyEnvelope {
  /// A failed transfer and an unreadable reply get one of the link's own codes.
  static ReplyEnvelope read(const Response& response);

  bool ok() const { return code == ServerCode::SUCCESS; }

  ServerCode code = ServerCode::SUCCESS;
  Json data;
  std::string msg;
};

struct Signer {
  std::string uid;
  std::string key;
};

/// The POST of a call to the configured server. Data that counts as false is left out.
HttpRequest signedRequest(std::string_view callName, const Json& data, const Signer& signer);

/// The part of a request key that differs from request to request: 0 to 999.
int drawKeySalt();

}  // namespace velmora
