// The game's calls, apart from HTTP: checks the signature, runs the handler in one transaction and wraps its answer.
#pragma once

#include <atomic>
#include <mutex>

#include "server/Database.h"
#include "server/Refusal.h"
#include "server/Seed.h"

namespace velmora::server {

class Api {
 public:
  struct Request {
    std::string path;
    /// The JSON text of the signed body.
    std::string envelope;
    std::string origin;
    std::int64_t now = 0;
  };

  /// Throws when the content or the database cannot be used.
  Api(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir, std::string secret);

  /// The JSON text of the reply's data, or a `Refusal` thrown. May be called from several threads.
  std::string handle(const Request& request);
  std::string picture(const std::string& socialId) const { return seed.picture(socialId); }
  /// Lets the transaction that is running finish, and refuses every call after it.
  void stop() { stopped = true; }

 private:
  std::string signer(const std::string& path, const Json& envelope) const;

  const std::string secret;
  const Seed seed;
  std::mutex databaseMutex;
  std::atomic<bool> stopped = false;
  Database db;
};

}  // namespace velmora::server
