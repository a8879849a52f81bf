// HTTP without blocking the one thread (`service<HttpTransport>()`), and `fetch` for whatever a URL may name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/io/Encoding.h"

namespace velmora {

struct HttpRequest {
  std::string url;
  /// With a form the request is a POST, without one a GET.
  std::optional<Form> form;
};

struct Response {
  /// A certificate that does not check out is a security error; every other failure is an input/output error.
  enum class Outcome { COMPLETE, IO_ERROR, SECURITY_ERROR };

  Outcome outcome = Outcome::COMPLETE;
  std::string body;

  bool ok() const { return outcome == Outcome::COMPLETE; }
};

using ResponseHandler = Callback<const Response&>;

class HttpTransport : public Object {
 public:
  /// Answers exactly once, as an event of its own, and keeps the handler's receiver until then.
  void send(const HttpRequest& request, const ResponseHandler& handler);
  /// Whether a request still waits for its answer.
  bool busy() const { return unanswered > 0; }

 protected:
  /// Starts a request to a web address; must lead to one `finish` with the same handler.
  virtual void start(const HttpRequest& request, const ResponseHandler& handler) = 0;
  void finish(const ResponseHandler& handler, Response response);

 private:
  int unanswered = 0;
};

/// True for http and https addresses, the only ones that are ever requested or opened.
bool isWebAddress(std::string_view url);

/// Gets a web address, or a file below the content folder for any other URL. Answers like `HttpTransport::send`.
void fetch(const std::string& url, const ResponseHandler& handler);

}  // namespace velmora
