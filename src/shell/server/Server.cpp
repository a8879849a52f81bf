/*
 * Runs the calls one after another: `call` queues, `startNext` sends the front one, `onResponse`
 * hands the reply to its listeners, and `advance` clears them and starts the next. `inFlight` is
 * both the current call and the lock; it is set before sending and emptied only in `advance`. A
 * call made inside a handler therefore waits in the queue.
 */
#include "shell/server/Server.h"

#include <fmt/format.h>

#include "base/tracer/Tracer.h"
#include "base/tracer/Tracking.h"
#include "base/utils/HTMLFormatter.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "shell/server/CallEncoder.h"
#include "shell/server/ServerProcessors.h"

namespace velmora {

Ref<ServerCall> Server::call(std::string_view name, Json data, const Handler& onSuccess, const Handler& onError,
                             CallOptions options) {
  auto added = make<ServerCall>(std::string(name), std::move(data));
  if (onSuccess) added->successed.add(onSuccess.retained());
  if (onError) added->errored.add(onError.retained());
  if (options.autoApplyData) added->successed.add({this, &Server::applyData});
  if (options.autoApplyError) added->errored.add({errorProcessor.get(), &ServerErrorProcessor::apply});
  // Runs before the new call is pushed, which would otherwise remove itself. The call in flight
  // has already left the queue and is not affected.
  if (options.replaceQueued) std::erase_if(queue, [name](const auto& waiting) { return waiting->name == name; });
  queue.push_back(added);
  startNext();
  return added;
}

void Server::startNext() {
  if (inFlight || queue.empty()) return;
  const auto next = queue.front();
  queue.pop_front();
  // Set before `started` goes out, so that a listener making another call only queues it.
  inFlight = next;
  next->started.dispatch({});
  const HttpRequest request = encoder->encode(next->name, next->requestData);
  consoleEntry = Tracer::add("[Call] " + next->name, "<b>Request:</b> " + escapeMarkup(request.form->front().second));
  service<HttpTransport>().send(request, {this, &Server::onResponse});
}

void Server::onResponse(const Response& response) {
  // Asked for before the handler runs, so that one that throws cannot stall the queue.
  service<EventLoop>().afterEvent({this, &Server::advance});
  auto reply = encoder->decode(response);
  // Reads the code while `reply` still holds it; the dispatch below moves the reply away.
  trace(response, reply.code);
  auto& outcome = reply.ok() ? inFlight->successed : inFlight->errored;
  outcome.dispatch(std::move(reply));
}

void Server::trace(const Response& response, ServerCode code) const {
  const Rgb color = code == ServerCode::SUCCESS ? TracerColors::GREEN : TracerColors::RED;
  // A completed transfer shows its code and body even if that code is an error.
  if (response.ok()) {
    const auto number = HTMLFormatter::color(std::to_string(static_cast<int>(code)), color);
    return Tracer::appendTo(consoleEntry, fmt::format("<b>Response:</b> {} {}", number, escapeMarkup(response.body)));
  }
  const bool isIO = code == ServerCode::IO_ERROR;
  Tracer::appendTo(consoleEntry, HTMLFormatter::color(isIO ? "IO Error" : "Security Error", color));
  Tracking::track(isIO ? "/error/io" : "/error/security");
}

void Server::applyData(const ServerCallSignal& reply) { dataProcessor->apply(reply.data()); }

void Server::advance() {
  // Emptied first, since `startNext` returns at once while a call is in flight. The local
  // reference keeps the call alive until its listeners are gone.
  const auto finished = std::exchange(inFlight, nullptr);
  for (auto* signal : {&finished->started, &finished->successed, &finished->errored}) signal->removeAll();
  startNext();
}

}  // namespace velmora
