// The real network: libcurl's multi interface, polled on every turn of the event loop.
#pragma once

#include <memory>

#include "platform/io/Http.h"

namespace velmora {

class CurlTransport final : public HttpTransport {
 public:
  /// A longer reply is a failure.
  static constexpr std::size_t MAX_REPLY_BYTES = 8 * 1024 * 1024;

  CurlTransport();
  ~CurlTransport() override;

 private:
  struct Transfer;
  struct Session;

  void start(const HttpRequest& request, const ResponseHandler& handler) override;
  void poll();

  /// Made for the first request, so that starting the game does not wait for the TLS library.
  std::unique_ptr<Session> session;
};

}  // namespace velmora
