// The queue behind IServer. It has no time-out and no retry: each call waits until the transport has ended the last.
#pragma once

#include <deque>

#include "base/framework/Inject.h"
#include "shell/server/IServer.h"

namespace velmora {

class ICallEncoder;
class ServerDataProcessor;
class ServerErrorProcessor;

class Server final : public IServer, public Injectable {
 public:
  Ref<ServerCall> call(std::string_view name, Json data, const Handler& onSuccess, const Handler& onError,
                       CallOptions options) override;

 private:
  void startNext();
  void onResponse(const Response& response);
  void trace(const Response& response, ServerCode code) const;
  void applyData(const ServerCallSignal& reply);
  void advance();

  Inject<ICallEncoder> encoder{this};
  Inject<ServerDataProcessor> dataProcessor{this};
  Inject<ServerErrorProcessor> errorProcessor{this};
  std::deque<Ref<ServerCall>> queue;
  Ref<ServerCall> inFlight;
  /// The debug console's entry for the call in flight.
  int consoleEntry = 0;
};

}  // namespace velmora
