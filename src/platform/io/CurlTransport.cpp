/*
 * Runs HTTP requests side by side on libcurl's multi interface, without blocking the event loop.
 * start configures a Transfer and adds it to the session; the loop then calls poll, which moves
 * all transfers forward and passes each finished one to finish. The session's map owns the running
 * transfers, keyed by the curl handle that identifies them in curl's messages.
 */
#include "platform/io/CurlTransport.h"

#include <map>

#include <curl/curl.h>

#include "platform/core/EventLoop.h"
#include "platform/core/Runtime.h"

namespace velmora {
namespace {

// The server link waits for every answer, so no request may last for ever.
constexpr long CONNECT_TIMEOUT_SECONDS = 10;
// Covers the whole transfer, connecting included.
constexpr long TOTAL_TIMEOUT_SECONDS = 60;
constexpr long MAX_REDIRECTS = 5;

std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  // Taking fewer bytes than offered makes curl abort the transfer, which then ends as an IO_ERROR.
  // A body of exactly the limit still passes.
  if (body.size() + size * count > CurlTransport::MAX_REPLY_BYTES) return 0;
  body.append(bytes, size * count);
  return size * count;
}

Response::Outcome outcomeOf(CURLcode code) {
  if (code == CURLE_OK) return Response::Outcome::COMPLETE;
  return code == CURLE_PEER_FAILED_VERIFICATION ? Response::Outcome::SECURITY_ERROR : Response::Outcome::IO_ERROR;
}

}  // namespace

// curl holds a pointer to body while the transfer runs, so a Transfer has to stay at one address;
// the map therefore keeps it behind a pointer.
struct CurlTransport::Transfer {
  void configure(const HttpRequest& request) {
    CURL* easy = handle.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or above becomes a curl error, and so an IO_ERROR without a body.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_TIMEOUT_SECONDS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, TOTAL_TIMEOUT_SECONDS);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    // A proxy named by the environment could not reach a server on this machine.
    if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.form) {
      // The encoded form is a temporary that is gone after this statement, so curl has to take a
      // copy.
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, encodeForm(*request.form).c_str());
    } else {
      // Only requests without a form follow redirects; a form post ends with the redirect reply
      // itself.
      curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    }
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), &curl_easy_cleanup};
  ResponseHandler handler;
  std::string body;
};

struct CurlTransport::Session {
  ~Session() {
    // Handles must leave the multi handle before they are cleaned up. Members are then destroyed
    // in reverse order, the transfers before multi.
    for (const auto& [easy, transfer] : transfers) curl_multi_remove_handle(multi.get(), easy);
  }

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
  std::map<CURL*, std::unique_ptr<Transfer>> transfers;
};

CurlTransport::CurlTransport() { service<EventLoop>().addPoller({this, &CurlTransport::poll}); }

// Defined here because Session is a complete type only in this file.
CurlTransport::~CurlTransport() = default;

void CurlTransport::start(const HttpRequest& request, const ResponseHandler& handler) {
  if (!session) session = std::make_unique<Session>();
  auto transfer = std::make_unique<Transfer>();
  transfer->handler = handler;
  transfer->configure(request);
  CURL* easy = transfer->handle.get();
  if (curl_multi_add_handle(session->multi.get(), easy) == CURLM_OK) {
    // The map takes the transfer only once curl has accepted its handle.
    session->transfers.emplace(easy, std::move(transfer));
  } else {
    finish(handler, {.outcome = Response::Outcome::IO_ERROR});
  }
}

void CurlTransport::poll() {
  if (!session || session->transfers.empty()) return;
  int count = 0;
  curl_multi_perform(session->multi.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &count)) {
    // The message is no longer valid once its handle is removed, so the result and the handle are
    // read first.
    const auto outcome = outcomeOf(message->data.result);
    // Taking the transfer out of the map keeps it alive until the end of this round, after finish
    // has used its handler and body.
    const auto transfer = std::move(session->transfers.extract(message->easy_handle).mapped());
    curl_multi_remove_handle(session->multi.get(), transfer->handle.get());
    // Part of a body may have arrived before the failure; it is not passed on.
    if (outcome != Response::Outcome::COMPLETE) transfer->body.clear();
    finish(transfer->handler, {.outcome = outcome, .body = std::move(transfer->body)});
  }
}

}  // namespace velmora
