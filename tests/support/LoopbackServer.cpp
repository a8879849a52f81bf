/*
 * Runs an HTTP server on its own thread, keeps a record of each GET and POST, and lets a callback
 * choose the reply. Both handlers go through one `serve` step, which stores the request under the
 * mutex that `received` also takes. The constructor returns once the server runs, so `url` can be
 * used at once.
 */
#include "support/LoopbackServer.h"

#include <mutex>
#include <thread>

#include <httplib.h>

namespace velmora {

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::mutex mutex;
  std::vector<Received> received;
  // Declared last so that it is destroyed, and thereby joined, before the server and the mutex it
  // uses.
  std::jthread thread;
};

LoopbackServer::LoopbackServer(std::function<Answer(const Received&)> answer) : state(std::make_unique<State>()) {
  const auto serve = [this, answer = std::move(answer)](const httplib::Request& request, std::string body,
                                                        httplib::Response& response) {
    const Received seen{request.method, request.path, request.get_header_value("Content-Type"), std::move(body)};
    {
      // The lock ends before `answer` runs, so the callback may itself call `received`.
      const std::scoped_lock lock(state->mutex);
      state->received.push_back(seen);
    }
    const Answer given = answer(seen);
    response.status = given.status;
    response.set_content(given.body, "text/plain");
  };
  state->server.Get(".*", [serve](const auto& request, auto& response) { serve(request, {}, response); });
  // Read by hand, since the library refuses to parse a form as long as a save.
  state->server.Post(".*", [serve](const auto& request, auto& response, const httplib::ContentReader& read) {
    std::string body;
    read([&body](const char* bytes, std::size_t count) {
      body.append(bytes, count);
      return true;
    });
    serve(request, std::move(body), response);
  });
  // One request per connection, so no idle client keeps a worker busy while the server stops.
  state->server.set_keep_alive_max_count(1);
  state->port = state->server.bind_to_any_port("127.0.0.1");
  state->thread = std::jthread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

// Stopping makes `listen_after_bind` return; without it the join of the thread would never finish.
LoopbackServer::~LoopbackServer() { state->server.stop(); }

std::string LoopbackServer::url() const { return "http://127.0.0.1:" + std::to_string(state->port); }

std::vector<LoopbackServer::Received> LoopbackServer::received() const {
  const std::scoped_lock lock(state->mutex);
  return state->received;
}

std::string LoopbackServer::formField(const std::string& body, const std::string& name) {
  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  const auto found = fields.find(name);
  // A missing field and an empty one both give "".
  return found == fields.end() ? "" : found->second;
}

}  // namespace velmora
