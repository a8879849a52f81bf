#include "shell/server/Server.h"

#include <fmt/format.h>

#include "base/tracer/Tracer.h"
#include "base/tracer/Tracking.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Runtime.h"
#include "shell/server/CallEncoder.h"

namespace velmora {

void Server::call(std::string_view name, Json data, const Handler& onSuccess, const Handler& onError,
                  CallOptions options) {
  if (options.replaceQueued) std::erase_if(queue, [name](const auto& waiting) { return waiting->name == name; });
  const auto& added = queue.emplace_back(make<ServerCall>());
  added->name = name;
  added->requestData = std::move(data);
  if (onSuccess) added->successed.add(onSuccess.retained());
  if (onError) added->errored.add(onError.retained());
  startNext();
}

void Server::startNext() {
  if (inFlight || queue.empty()) return;
  const auto next = queue.front();
  queue.pop_front();
  service<HttpTransport>().send(encoder->encode(next->name, next->requestData), {this, &Server::onResponse});
  inFlight = next;
}

void Server::onResponse(const Response& response) {
  // Asked for before the handler runs, so that one that throws cannot stall the queue.
  service<EventLoop>().afterEvent({this, &Server::advance});
  auto reply = encoder->decode(response);
  Tracer::add("[Call] " + inFlight->name, fmt::format("<b>Response:</b> {}", static_cast<int>(reply.code)));
  if (!response.ok()) Tracking::track(reply.code == ServerCode::IO_ERROR ? "/error/io" : "/error/security");
  auto& outcome = reply.ok() ? inFlight->successed : inFlight->errored;
  outcome.dispatch(std::move(reply));
}

void Server::advance() {
  inFlight = nullptr;
  startNext();
}

}  // namespace velmora
