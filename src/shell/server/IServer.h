// The link to the game server. Calls are sent one at a time, in the order in which they were made.
//
//   server->call(CallName::REMOVE_FRIEND, {{"fuid", uid}}, {this, &Command::onRemoved}, {this, &Command::onFailed});
//
// A handler takes nothing or the `const ServerCallSignal&`. Its receiver is kept until the call is over.
#pragma once

#include "base/signals/Signal.h"
#include "platform/wire/CallName.h"
#include "shell/server/Envelope.h"

namespace velmora {

class ServerCallSignal final : public SignalOf<ServerCallSignal> {
 public:
  using SignalOf::SignalOf;

  ServerCode code() const { return reply.code; }
  /// Untrusted, and null when the reply has none.
  const Json& data() const { return reply.data; }
  const std::string& msg() const { return reply.msg; }

  void dispatch(ReplyEnvelope outcome) {
    reply = std::move(outcome);
    callListeners();
  }

 private:
  ReplyEnvelope reply;
};

/// One request, and the target of its signals. It ends with one of `successed` and `errored`, and then drops its
/// listeners.
class ServerCall final : public Object {
 public:
  ServerCall(std::string name, Json requestData) : name(std::move(name)), requestData(std::move(requestData)) {}

  const std::string name;
  const Json requestData;
  ServerCallSignal started{this};
  ServerCallSignal successed{this};
  ServerCallSignal errored{this};
};

struct CallOptions {
  /// Drops the calls of the same name that are still waiting; they are never answered.
  bool replaceQueued = false;
  /// Whether the outcome also goes to the ServerDataProcessor, or to the ServerErrorProcessor.
  bool autoApplyData = true;
  bool autoApplyError = true;
};

class IServer : public Object {
 public:
  using Handler = ServerCallSignal::Listener;

  /// `onSuccess` hears code 0 and `onError` every other code, the link's own included.
  virtual Ref<ServerCall> call(std::string_view name, Json data = {}, const Handler& onSuccess = {},
                               const Handler& onError = {}, CallOptions options = {}) = 0;
};

}  // namespace velmora
