#include "server/StandInServer.h"

#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif
#include <sstream>
#include <thread>
// Asio's coroutines use std::exchange without including its header.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast.hpp>
#include <fmt/format.h>

#include "platform/wire/CallName.h"
#include "server/Admission.h"
#include "server/Api.h"
#include "server/ArrivingForm.h"

// GCC 12 takes the deallocation of a coroutine's frame for a mismatched one where it inlines a coroutine's start.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace velmora::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

// One thread does all the reading and writing, and never waits for the database: the handlers run on a few workers of
// their own, so that a slow transaction only holds up the calls behind it.
constexpr std::size_t WORKER_THREADS = 4;
/// A read of a house answers megabytes. Such reads have workers of their own, so that however many come at once, no
/// other call waits behind them.
constexpr std::size_t HOUSE_READER_THREADS = 2;

// A request must arrive whole within its time, however slowly it trickles: the headers in a few seconds, the body in
// a time that grows with its length.
constexpr auto HEADER_TIME = 5s;
constexpr auto BODY_BASE_TIME = 5s;
constexpr std::size_t MIN_BYTES_PER_SECOND = 128 << 10;
constexpr std::uint32_t HEADER_BYTES = 16 << 10;
constexpr unsigned HTTP_1_0 = 10;
constexpr unsigned HTTP_1_1 = 11;

// The game itself opens a few dozen at a time when it shows a page of pictures. Beyond the caps the connection that has
// sent nothing useful for longest gives way to the newcomer.
constexpr std::size_t MAX_CONNECTIONS = 768;
/// What the bodies of all requests in flight may hold together, a few of the largest, counted as they arrive.
constexpr std::size_t MAX_BODIES_IN_FLIGHT = 8 * StandInServer::MAX_BODY_BYTES;
/// What the replies that callers have not yet taken may hold together; callers who are sent the same share it.
constexpr std::size_t MAX_REPLIES_IN_FLIGHT = 4 * StandInServer::MAX_BODY_BYTES;
constexpr std::size_t WRITE_CHUNK = 64 << 10;
/// A reader on the slowest link that the game knows takes a piece of its reply well within this.
constexpr auto STILL_READER_TIME = 1s;
/// What of a reply may wait in the system for a caller who does not take it. The system would let it grow to megabytes
/// for each connection, unseen by the budget of the replies.
constexpr int SEND_BUFFER_BYTES = 4 * WRITE_CHUNK;
/// A call that reads or writes this much leaves the memory of its data pages free, which the process gives back.
constexpr std::size_t LARGE_CALL_BYTES = 1 << 20;
/// When the process has no descriptor left, accepting again at once would only spin.
constexpr auto ACCEPT_PAUSE = 50ms;
constexpr std::size_t DRAIN_CHUNK = 16 << 10;
constexpr std::size_t BODY_GROWTH_STEP = 1 << 20;
/// What the data of one call may hold. A parsed value takes up to a hundred bytes, so a form of tiny values would
/// cost the parse many times its length; the largest house that a body can hold has about 700,000.
constexpr std::size_t MAX_PARSED_VALUES = 1 << 20;

constexpr auto FORM = "application/x-www-form-urlencoded";

std::chrono::steady_clock::duration timeFor(std::size_t bytes) {
  return BODY_BASE_TIME + std::chrono::seconds(bytes / MIN_BYTES_PER_SECOND);
}

/// Each worker keeps the memory that it freed for its next call; after a large one that is most of a house's data.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

std::string_view plain(beast::string_view text) { return {text.data(), text.size()}; }

/// A text body that grows with what arrives, where a string body would reserve the whole declared length at once, and
/// a string would double what it holds as it grows.
struct ArrivingBody {
  using value_type = std::vector<char>;

  static std::uint64_t size(const value_type& body) { return body.size(); }
  static std::string_view text(const value_type& body) { return {body.data(), body.size()}; }

  class reader {
   public:
    template <bool IS_REQUEST, typename Fields>
    reader(http::header<IS_REQUEST, Fields>& /*head*/, value_type& body) : body(body) {}

    void init(const boost::optional<std::uint64_t>& /*length*/, boost::system::error_code& error) { error = {}; }

    template <typename Buffers>
    std::size_t put(const Buffers& buffers, boost::system::error_code& error) {
      error = {};
      const auto start = body.size();
      const auto size = asio::buffer_size(buffers);
      // Growing by a step at most keeps what it holds, which is what it is charged, close to what has arrived.
      if (start + size > body.capacity())
        body.reserve(std::min(start + size + std::min(start + size, BODY_GROWTH_STEP),
                              std::max(start + size, StandInServer::MAX_BODY_BYTES)));
      body.resize(start + size);
      return asio::buffer_copy(asio::buffer(body.data() + start, size), buffers);
    }

    void finish(boost::system::error_code& error) { error = {}; }

   private:
    value_type& body;
  };
};

using Request = http::request<ArrivingBody>;
using Response = http::response<http::string_body>;
using Clock = Admission::Clock;

Response jsonReply(const auto& message, http::status status, std::string text) {
  Response response(status, message.version());
  response.set(http::field::content_type, "application/json");
  response.body() = std::move(text);
  return response;
}

/// A request that no reading of HTTP can make sense of, as against one that its caller broke off or did not finish in
/// time.
bool isMalformed(const boost::system::error_code& error) {
  return error.category() == http::make_error_code(http::error::bad_version).category() &&
         error != http::error::end_of_stream && error != http::error::partial_message &&
         error != http::error::short_read;
}

/// Refused before the body is read, so the connection cannot serve another request.
Response refusal(const auto& message, http::status status, Code code) {
  Response response = jsonReply(message, status, json::dump({{"code", code}}));
  response.keep_alive(false);
  return response;
}

}  // namespace

class StandInServer::Listener {
 public:
  explicit Listener(Options given) : options(std::move(given)) {
    const tcp::endpoint endpoint(asio::ip::make_address(options.address), static_cast<std::uint16_t>(options.port));
    boost::system::error_code error;
    acceptor.open(endpoint.protocol(), error);
    // Reusing the address lets a restarted server take its port at once; no second server can share it.
    if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error("cannot listen on that port of " + options.address);
    options.port = acceptor.local_endpoint().port();

    asio::post(workers, [this] { open(); });
    asio::co_spawn(io, accept(), asio::detached);
    loop = std::thread([this] { io.run(); });
  }

  /// The transactions that are running are finished; the calls that wait for one are dropped with every connection.
  ~Listener() {
    if (opened.wait_for(0s) == std::future_status::ready) {
      try {
        api().stop();
      } catch (const std::exception&) {
        // It never opened, so nothing is running.
      }
    }
    io.stop();
    loop.join();
    for (asio::thread_pool* pool : {&workers, &houseReaders}) {
      pool->stop();
      pool->join();
    }
  }

  std::string url() const { return fmt::format("http://{}:{}", options.address, options.port); }
  Api& api() const { return *opened.get(); }

 private:
  void open() {
    try {
      opening.set_value(std::make_unique<Api>(options.dataDir, options.contentDir, options.secret));
    } catch (...) {
      opening.set_exception(std::current_exception());
    }
  }

  awaitable<void> accept() {
    asio::steady_timer pause(io);
    for (;;) {
      boost::system::error_code error;
      tcp::socket socket = co_await acceptor.async_accept(asio::redirect_error(asio::use_awaitable, error));
      if (error == asio::error::operation_aborted) co_return;
      if (error) {
        pause.expires_after(ACCEPT_PAUSE);
        co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
        continue;
      }
      socket.set_option(tcp::no_delay(true), error);
      socket.set_option(asio::socket_base::send_buffer_size(SEND_BUFFER_BYTES), error);
      asio::co_spawn(io, serve(beast::tcp_stream(std::move(socket))), asio::detached);
    }
  }

  /// Holds a place for as long as the connection, and gives it up when it is closed to make room.
  awaitable<void> serve(beast::tcp_stream stream) {
    auto place = admission.connection(
        Clock::now(),
        [&stream] {
          boost::system::error_code ignored;
          // Nothing that it was sent waits in the system for it.
          stream.socket().set_option(asio::socket_base::linger(true, 0), ignored);
          stream.socket().close(ignored);
        },
        [&stream] { return queuedFor(stream); });
    if (!place) co_return;

    beast::flat_buffer buffer;
    boost::system::error_code error;
    for (bool again = true; again && !place->isClosed();) {
      const auto asked = Clock::now();
      place->waiting(asked);
      http::request_parser<ArrivingBody> parser;
      parser.header_limit(HEADER_BYTES);
      parser.body_limit(MAX_BODY_BYTES);
      stream.expires_after(HEADER_TIME);
      co_await http::async_read_header(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
      if (!error && parser.get().version() != HTTP_1_0 && parser.get().version() != HTTP_1_1)
        error = http::error::bad_version;
      if (error && error != http::error::body_limit && !isMalformed(error)) co_return;
      const bool malformed = error && error != http::error::body_limit;

      // Not a conditional expression: GCC 12 mishandles a co_await inside one.
      Response response;
      // The parser weighs a declared length against the limit as soon as it has the headers.
      if (error == http::error::body_limit)
        response = refusal(parser.get(), http::status::payload_too_large, Code::TOO_LARGE);
      else if (error)
        response = refusal(Request(), http::status::bad_request, Code::MALFORMED);
      else
        response = co_await answer(stream, buffer, parser, *place);
      if (place->isClosed()) co_return;
      const bool written = co_await write(stream, response, *place);
      if (!written) co_return;
      again = response.keep_alive() && parser.is_done();
      if (!parser.is_done()) {
        // A caller that speaks no HTTP may wait for the end before it reads what it was told.
        if (malformed) stream.socket().shutdown(tcp::socket::shutdown_send, error);
        place->waiting(asked);
        co_await drain(stream);
      }
    }
    stream.socket().shutdown(tcp::socket::shutdown_send, error);
  }

  /// Reads the body unless it is refused, and leaves it unread when it is.
  awaitable<Response> answer(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                             http::request_parser<ArrivingBody>& parser, Admission::Place& place) {
    const auto& head = parser.get();
    const bool keepAlive = head.keep_alive();
    const auto refused = [&head](http::status status, Code code) { return refusal(head, status, code); };
    if (head.method() != http::verb::get && head.method() != http::verb::post)
      co_return refused(http::status::method_not_allowed, Code::NOT_FOUND);

    const auto length = parser.content_length();
    // A chunked body tells its length only at its end, so it is given the time of the most that any body may hold.
    stream.expires_after(timeFor(length ? *length : MAX_BODY_BYTES));
    ArrivingForm form;
    place.receiving(Clock::now());
    // What the body holds in memory is charged, a little more than has arrived.
    for (std::size_t charged = 0, read = 0; !parser.is_done();) {
      boost::system::error_code error;
      co_await http::async_read_some(stream, buffer, parser, asio::redirect_error(asio::use_awaitable, error));
      if (error == http::error::body_limit) co_return refused(http::status::payload_too_large, Code::TOO_LARGE);
      if (error) throw boost::system::system_error(error);
      const auto& body = parser.get().body();
      if (!place.received(body.capacity() - charged, Clock::now()))
        co_return refused(http::status::service_unavailable, Code::BUSY);
      charged = body.capacity();
      form.read(ArrivingBody::text(body).substr(read));
      read = body.size();
    }

    // Only a signed call of a size that its parse may take costs a worker anything.
    const auto target = plain(head.target());
    const auto path = target.substr(0, target.find('?'));
    if (head.method() == http::verb::post) {
      const auto type = plain(head[http::field::content_type]);
      const Code verdict = type.empty() || type.starts_with(FORM) ? form.check(options.secret, path, MAX_PARSED_VALUES)
                                                                  : Code::MALFORMED;
      if (verdict != Code::SUCCESS) {
        const bool tooLarge = verdict == Code::TOO_LARGE;
        Json reply = {{"code", verdict}};
        if (tooLarge) reply["msg"] = "the data holds more values than a call may";
        Response response =
            jsonReply(head, tooLarge ? http::status::payload_too_large : http::status::ok, json::dump(reply));
        response.keep_alive(keepAlive);
        co_return response;
      }
    }

    place.answering();
    Request request = parser.release();
    const bool readsHouse = path == CallName::GET_USER_DATA || path == CallName::VISIT_FRIEND;
    Response response = co_await asio::co_spawn(
        readsHouse ? houseReaders.get_executor() : workers.get_executor(),
        [this, &request]() -> awaitable<Response> {
          Response made = respond(request);
          if (request.body().size() + made.body().size() >= LARGE_CALL_BYTES) giveBackFreedMemory();
          co_return made;
        },
        asio::use_awaitable);
    response.keep_alive(keepAlive);
    co_return response;
  }

  /// Writes the reply a piece at a time, so that a caller who does not take it can be told from one who does; a
  /// refusal takes its place when there is no room for it. False when the connection is gone.
  awaitable<bool> write(beast::tcp_stream& stream, Response& response, Admission::Place& place) {
    auto body = admission.share(std::move(response.body()));
    if (!place.writing(body, Clock::now())) {
      response = refusal(response, http::status::service_unavailable, Code::BUSY);
      body = std::make_shared<const std::string>(std::move(response.body()));
    }
    response.body().clear();
    response.content_length(body->size());
    std::ostringstream head;
    head << response.base();
    const std::string headText = std::move(head).str();

    boost::system::error_code error;
    stream.expires_after(timeFor(body->size()));
    co_await asio::async_write(stream, asio::buffer(headText), asio::redirect_error(asio::use_awaitable, error));
    place.sent(headText.size(), Clock::now());
    // A write of some at a time tells exactly what went to the system, against which its queue tells what was taken.
    for (std::size_t sent = 0; !error && sent < body->size();) {
      const auto piece = std::min(WRITE_CHUNK, body->size() - sent);
      const std::size_t wrote = co_await stream.async_write_some(asio::buffer(body->data() + sent, piece),
                                                                 asio::redirect_error(asio::use_awaitable, error));
      sent += wrote;
      place.sent(wrote, Clock::now());
    }
    co_return !error;
  }

  /// What was written to the connection that its caller has not taken yet.
  static std::size_t queuedFor(beast::tcp_stream& stream) {
    int queued = 0;
#if defined(__linux__)
    if (!stream.socket().is_open() || ioctl(stream.socket().native_handle(), SIOCOUTQ, &queued) != 0) queued = 0;
#endif
    return static_cast<std::size_t>(std::max(queued, 0));
  }

  /// Reads what a refused caller still sends until it is done or out of time, so that it gets to read the answer.
  /// Closing the sending side first would make some callers give up writing before they read.
  static awaitable<void> drain(beast::tcp_stream& stream) {
    boost::system::error_code error;
    stream.expires_after(timeFor(MAX_BODY_BYTES));
    std::array<char, DRAIN_CHUNK> discarded{};
    while (!error)
      co_await stream.async_read_some(asio::buffer(discarded), asio::redirect_error(asio::use_awaitable, error));
  }

  Response respond(const Request& request) const {
    const std::string_view target = plain(request.target());
    if (request.method() == http::verb::get) return picture(request, target);
    return jsonReply(request, http::status::ok, replyTo(request, target));
  }

  Response picture(const Request& request, std::string_view target) const {
    static constexpr std::string_view SUFFIX = "/picture";
    const auto path = target.substr(0, target.find('?'));
    const auto id = path.size() > 1 && path.ends_with(SUFFIX) ? path.substr(1, path.size() - 1 - SUFFIX.size()) : "";
    Response response(http::status::not_found, request.version());
    if (const auto socialId = percentDecode(id); socialId && !id.empty() && id.find('/') == std::string_view::npos) {
      try {
        response.body() = api().picture(*socialId);
      } catch (const std::exception&) {
        // A server whose opening failed has no pictures either.
        response.body().clear();
      }
    }
    if (!response.body().empty()) response.result(http::status::ok);
    response.set(http::field::content_type, "image/png");
    return response;
  }

  /// The reply's JSON text, into which the data goes as the handler made it.
  std::string replyTo(const Request& request, std::string_view target) const {
    try {
      auto envelope = formField(ArrivingBody::text(request.body()), "s");
      require(envelope.has_value(), Code::MALFORMED);
      const Api::Request call{.path = std::string(target.substr(0, target.find('?'))),
                              .envelope = std::move(*envelope),
                              .origin = "http://" + std::string(plain(request[http::field::host])),
                              .now = options.now()};
      return R"({"code":0,"data":)" + api().handle(call) + "}";
    } catch (const Refusal& refusal) {
      Json reply = {{"code", refusal.code}};
      if (!refusal.reason.empty()) reply["msg"] = refusal.reason;
      return json::dump(reply);
    } catch (const std::exception& error) {
      fmt::print(stderr, "velmora-server: {}\n", error.what());
      return json::dump({{"code", Code::INTERNAL}});
    }
  }

  Options options;
  std::promise<std::unique_ptr<Api>> opening;
  std::shared_future<std::unique_ptr<Api>> opened = opening.get_future();
  // The connections that the loop drops when it goes give their grants back, so the admission outlives it.
  Admission admission{{.connections = MAX_CONNECTIONS,
                       .bodyBytes = MAX_BODIES_IN_FLIGHT,
                       .replyBytes = MAX_REPLIES_IN_FLIGHT,
                       .steadyBytesPerSecond = MIN_BYTES_PER_SECOND,
                       .stillAfter = STILL_READER_TIME}};
  asio::io_context io{1};
  tcp::acceptor acceptor{io};
  asio::thread_pool workers{WORKER_THREADS};
  asio::thread_pool houseReaders{HOUSE_READER_THREADS};
  std::thread loop;
};

StandInServer::StandInServer(Options options) : listener(std::make_unique<Listener>(std::move(options))) {}

StandInServer::~StandInServer() = default;

std::string StandInServer::url() const { return listener->url(); }

void StandInServer::awaitReady() const { listener->api(); }

}  // namespace velmora::server
