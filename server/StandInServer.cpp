#include "server/StandInServer.h"

#include <future>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "server/Api.h"

namespace velmora::server {
namespace {

// Each connection holds a worker until it is answered or times out: enough of them that a few slow or idle callers
// leave room for the game.
constexpr std::size_t WORKER_THREADS = 32;
constexpr time_t READ_TIMEOUT_SECONDS = 2;
constexpr int NOT_FOUND = 404;
constexpr int METHOD_NOT_ALLOWED = 405;

/// By hand, since the library refuses to parse a form as long as a save, and puts no bound on a chunked body.
std::string readEnvelope(const httplib::Request& request, const httplib::ContentReader& read) {
  require(!request.is_multipart_form_data(), Code::MALFORMED);
  std::string body;
  const bool complete = read([&body](const char* bytes, std::size_t count) {
    return body.append(bytes, count).size() <= StandInServer::MAX_BODY_BYTES;
  });
  require(complete, Code::TOO_LARGE);

  httplib::Params fields;
  httplib::detail::parse_query_text(body, fields);
  const auto found = fields.find("s");
  require(found != fields.end(), Code::MALFORMED);
  return std::move(found->second);
}

httplib::Server::HandlerResponse refuseOtherMethods(const httplib::Request& request, httplib::Response& response) {
  if (request.method == "GET" || request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
  response.status = METHOD_NOT_ALLOWED;
  return httplib::Server::HandlerResponse::Handled;
}

/// The library's own choice would let a second server share a port that is in use.
void reuseAddressOnly(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

class StandInServer::Listener {
 public:
  explicit Listener(Options given) : options(std::move(given)) {
    bind();
    thread = std::async(std::launch::async, [this] {
      open();
      route();
      http.listen_after_bind();
    });
  }

  ~Listener() {
    using namespace std::chrono_literals;
    // The library overhears a stop that comes before it listens.
    while (!http.is_running() && thread.wait_for(1ms) == std::future_status::timeout) {
    }
    http.stop();
    thread.wait();
  }

  std::string url() const { return fmt::format("http://{}:{}", options.address, options.port); }
  Api& api() const { return *opened.get(); }

 private:
  void bind() {
    http.set_tcp_nodelay(true).set_socket_options([this](socket_t socket) { reuseAddressOnly(listening = socket); });
    if (options.port == 0) {
      options.port = http.bind_to_any_port(options.address);
    } else if (!http.bind_to_port(options.address, options.port)) {
      options.port = -1;
    }
    if (options.port < 0) throw std::runtime_error("cannot listen on that port of " + options.address);
    // The library's queue of five overflows when a page of avatars is fetched, and each dropped caller waits a second.
    listen(listening, SOMAXCONN);
  }

  void open() {
    try {
      opening.set_value(std::make_unique<Api>(options.dataDir, options.contentDir, options.secret));
    } catch (...) {
      opening.set_exception(std::current_exception());
    }
  }

  void route() {
    http.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    // An idle connection would hold a worker, and with it the end of the game.
    http.set_keep_alive_max_count(1).set_payload_max_length(MAX_BODY_BYTES);
    http.set_read_timeout(READ_TIMEOUT_SECONDS, 0).set_keep_alive_timeout(READ_TIMEOUT_SECONDS);
    http.set_pre_routing_handler(refuseOtherMethods);
    http.Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& read) {
      response.set_content(json::dump(replyTo(request, read)), "application/json");
    });
    http.Get("/([^/]+)/picture", [this](const auto& request, auto& response) {
      const auto png = api().picture(request.matches[1]);
      if (png.empty()) response.status = NOT_FOUND;
      response.set_content(png, "image/png");
    });
  }

  Json replyTo(const httplib::Request& request, const httplib::ContentReader& read) const {
    try {
      const Api::Request call{.path = request.path,
                              .envelope = readEnvelope(request, read),
                              .origin = "http://" + request.get_header_value("Host"),
                              .now = options.now()};
      return {{"code", 0}, {"data", api().handle(call)}};
    } catch (const Refusal& refusal) {
      return {{"code", refusal.code}};
    } catch (const std::exception& error) {
      fmt::print(stderr, "velmora-server: {}\n", error.what());
      return {{"code", Code::INTERNAL}};
    }
  }

  Options options;
  std::promise<std::unique_ptr<Api>> opening;
  std::shared_future<std::unique_ptr<Api>> opened = opening.get_future();
  httplib::Server http;
  socket_t listening = INVALID_SOCKET;
  std::future<void> thread;
};

StandInServer::StandInServer(Options options) : listener(std::make_unique<Listener>(std::move(options))) {}

StandInServer::~StandInServer() = default;

std::string StandInServer::url() const { return listener->url(); }

void StandInServer::awaitReady() const { listener->api(); }

}  // namespace velmora::server
