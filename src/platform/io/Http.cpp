/*
 * Gives requests their answers through the event loop, so that a handler does not run from within
 * `send` or `fetch`. Web addresses go to the transport's `start`, which leads back to `finish`;
 * `fetch` reads other URLs from the content folder.
 */
#include "platform/io/Http.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Profile.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"

namespace velmora {
namespace {

Response readContent(std::string_view url) {
  const auto file = pathInside(service<Profile>().contentDir, url);
  auto bytes = file ? readFile(*file) : std::nullopt;
  if (!bytes) return {.outcome = Response::Outcome::IO_ERROR};
  return {.body = std::move(*bytes)};
}

}  // namespace

void HttpTransport::send(const HttpRequest& request, const ResponseHandler& handler) {
  // Counted before the address is checked, because a refused request also goes through `finish`,
  // which takes one off.
  ++unanswered;
  if (isWebAddress(request.url)) {
    start(request, handler.retained());
  } else {
    finish(handler.retained(), {.outcome = Response::Outcome::IO_ERROR});
  }
}

void HttpTransport::finish(const ResponseHandler& handler, Response response) {
  service<EventLoop>().post({this, [this, handler, response = std::move(response)] {
                               // Taken off before the handler runs, so `busy` no longer counts
                               // this request there.
                               --unanswered;
                               handler(response);
                             }});
}

bool isWebAddress(std::string_view url) {
  return (url.starts_with("http://") || url.starts_with("https://")) && url.find('\0') == std::string_view::npos;
}

void fetch(const std::string& url, const ResponseHandler& handler) {
  if (isWebAddress(url)) {
    service<HttpTransport>().send({.url = url}, handler);
  } else {
    service<EventLoop>().post({UNOWNED, [url, handler = handler.retained()] { handler(readContent(url)); }});
  }
}

}  // namespace velmora
