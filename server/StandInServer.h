// The local stand-in for the game server and for the social network's picture host. It serves on threads of its own
// for as long as it exists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace velmora::server {

class StandInServer {
 public:
  static constexpr std::size_t MAX_BODY_BYTES = 8 << 20;

  struct Options {
    /// Several servers may share it, also at the same time.
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::string secret;
    std::string address = "127.0.0.1";
    /// 0 for any free port.
    int port = 0;
    /// Seconds since 1970; called on the server's threads.
    std::function<std::int64_t()> now;
  };

  /// Only takes the port, and throws when it cannot. The content and the database are opened in the background, and
  /// requests that come meanwhile wait.
  explicit StandInServer(Options options);
  ~StandInServer();

  std::string url() const;
  /// Waits for the opening, and throws what made it fail. After a failure every call is answered with an error.
  void awaitReady() const;

 private:
  class Listener;

  std::unique_ptr<Listener> listener;
};

}  // namespace velmora::server
