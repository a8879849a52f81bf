/*
 * Stands in for the network of a runtime: requests are recorded, then answered by path from the
 * scripts or kept back while the path is held. The scripts and the record live in `ScriptedHttp`,
 * the waiting requests in the `Transport` that `install` creates. So a new `install` starts with
 * nothing waiting.
 */
#include "support/ScriptedHttp.h"

#include "platform/core/Runtime.h"

namespace velmora {

class ScriptedHttp::Transport final : public HttpTransport {
 public:
  explicit Transport(ScriptedHttp& network) : network(network) {}

  void retryHeld() {
    // The list is emptied first, because `answerOrHold` appends to it again when a request's path
    // is still held.
    for (const auto& [request, handler] : std::exchange(held, {})) answerOrHold(request, handler);
  }

 private:
  void start(const HttpRequest& request, const ResponseHandler& handler) override {
    network._requests.push_back(request);
    answerOrHold(request, handler);
  }

  void answerOrHold(const HttpRequest& request, const ResponseHandler& handler) {
    const auto path = pathOf(request.url);
    // Holding goes before any script, so a scripted path can be held as well.
    if (network.heldPaths.contains(path)) {
      held.emplace_back(request, handler);
    } else if (const auto found = network.scripts.find(path); found != network.scripts.end()) {
      finish(handler, found->second(request));
    } else {
      finish(handler,
             network.otherwise ? network.otherwise(request) : Response{.outcome = Response::Outcome::IO_ERROR});
    }
  }

  ScriptedHttp& network;
  std::vector<std::pair<HttpRequest, ResponseHandler>> held;
};

void ScriptedHttp::install() {
  const auto installed = std::make_shared<Transport>(*this);
  transport = installed.get();
  Runtime::current().install<HttpTransport>(installed);
}

std::string ScriptedHttp::pathOf(std::string_view url) {
  url = url.substr(0, url.find('?'));
  const auto slash = url.find('/', url.find("//") + 2);
  return std::string(slash == std::string_view::npos ? "/" : url.substr(slash));
}

void ScriptedHttp::reply(const std::string& path, std::string body) {
  script(path, [body = std::move(body)](const HttpRequest&) { return Response{.body = body}; });
}

void ScriptedHttp::fail(const std::string& path, Response::Outcome outcome) {
  script(path, [outcome](const HttpRequest&) { return Response{.outcome = outcome}; });
}

void ScriptedHttp::release(const std::string& path) {
  heldPaths.erase(path);
  if (transport) transport->retryHeld();
}

}  // namespace velmora
