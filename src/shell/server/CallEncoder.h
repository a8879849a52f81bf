// Turns a call into an HTTP request, and its response into a reply.
#pragma once

#include "base/framework/Inject.h"
#include "shell/server/Envelope.h"

namespace velmora {

class ServerClock;

/// Signs for the current player; despite its name it enciphers nothing.
class ServerEncryptor final : public Object, public Injectable {
 public:
  HttpRequest encrypt(std::string_view callName, const Json& data) const;

 private:
  Inject<ServerClock> clock{this};
};

class ICallEncoder : public Object {
 public:
  virtual HttpRequest encode(std::string_view callName, const Json& data) const = 0;
  virtual ReplyEnvelope decode(const Response& response) const = 0;
};

class DefaultCallEncoder final : public ICallEncoder, public Injectable {
 public:
  HttpRequest encode(std::string_view callName, const Json& data) const override;
  ReplyEnvelope decode(const Response& response) const override;

 private:
  Inject<ServerEncryptor> encryptor{this};
};

}  // namespace velmora
