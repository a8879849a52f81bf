// The queue behind IServer. It has no time-out and no retry: each call waits until the transport has ended the last.
#pragma once

#include <deque>

#include "base/framework/Inject.h"
#include "shell/server/IServer.h"

namespace velmora {

class ICallEncoder;

class Server final : public IServer, public Injectable {
 public:
  void call(std::string_view name, Json data, const Handler& onSuccess, const Handler& onError,
            CallOptions options) override;

 private:
  struct ServerCall final : Object {
    std::string name;
    Json requestData;
    ServerCallSignal successed{this};
    ServerCallSignal errored{this};
  };

  void startNext();
  void onResponse(const Response& response);
  void advance();

  Inject<ICallEncoder> encoder{this};
  std::deque<Ref<ServerCall>> queue;
  Ref<ServerCall> inFlight;
};

}  // namespace velmora
