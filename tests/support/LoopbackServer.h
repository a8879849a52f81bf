// A real HTTP server on a free loopback port, for tests of the bytes on the wire.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class LoopbackServer {
 public:
  struct Received {
    std::string method;
    std::string path;
    std::string contentType;
    std::string body;
  };
  struct Answer {
    int status = 200;
    std::string body;
  };

  /// `answer` is called on the server's threads.
  explicit LoopbackServer(std::function<Answer(const Received&)> answer);
  ~LoopbackServer();

  std::string url() const;
  std::vector<Received> received() const;

  /// The value of a field of a URL-encoded form, decoded by the server's library.
  static std::string formField(const std::string& body, const std::string& name);

 private:
  struct State;

  std::unique_ptr<State> state;
};

}  // namespace velmora
