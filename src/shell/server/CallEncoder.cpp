/*
 * Signs calls with the configured uid and a key drawn from server time, and leaves the reading of
 * replies to `ReplyEnvelope`.
 */
#include "shell/server/CallEncoder.h"

#include "base/tick/ServerClock.h"
#include "config/Config.h"
#include "platform/core/Clock.h"

namespace velmora {

HttpRequest ServerEncryptor::encrypt(std::string_view callName, const Json& data) const {
  const auto calibrated = clock->lastCalibratedServerTime();
  // Until a calibration has given a time above 0, the clock's own time stands in.
  const auto seconds = calibrated > 0 ? calibrated : clock->getTime();
  return signedRequest(callName, data,
                       {.uid = Config::HOST().uid(),
                        .key = std::to_string(wallMilliseconds(fromServerSeconds(seconds)) + drawKeySalt())});
}

HttpRequest DefaultCallEncoder::encode(std::string_view callName, const Json& data) const {
  return encryptor->encrypt(callName, data);
}

ReplyEnvelope DefaultCallEncoder::decode(const Response& response) const { return ReplyEnvelope::read(response); }

}  // namespace velmora
