#include "support/ScriptedHttp.h"

namespace velmora {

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
  for (const auto& [request, handler] : std::exchange(held, {})) answerOrHold(request, handler);
}

void ScriptedHttp::start(const HttpRequest& request, const ResponseHandler& handler) {
  _requests.push_back(request);
  answerOrHold(request, handler);
}

void ScriptedHttp::answerOrHold(const HttpRequest& request, const ResponseHandler& handler) {
  const auto path = pathOf(request.url);
  if (heldPaths.contains(path)) {
    held.emplace_back(request, handler);
  } else if (const auto found = scripts.find(path); found != scripts.end()) {
    finish(handler, found->second(request));
  } else {
    finish(handler, {.outcome = Response::Outcome::IO_ERROR});
  }
}

}  // namespace velmora
