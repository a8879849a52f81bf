/*
 * Runs a server inside the game's own process when the launch options name none, and leaves its
 * address in those options, where the configuration step later picks it up.
 */
#include "shell/app/EmbeddedServer.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/host/LaunchOptions.h"
#include "server/Secret.h"
#include "server/StandInServer.h"

namespace velmora {

void startEmbeddedServer() {
  using server::StandInServer;
  auto& options = service<LaunchOptions>();
  if (!options.server.empty()) return;

  // Set before the attempt, so the secret stays in the options even when the server fails to
  // start; `server` then remains empty.
  options.secret = server::storedSecret(options.profile.dataDir);
  // The clock is the first service, so it outlives the server.
  const StandInServer::Options setup{.dataDir = options.profile.dataDir,
                                     .contentDir = options.profile.contentDir,
                                     .secret = options.secret,
                                     .now = [&clock = service<Clock>()] { return serverSeconds(clock.wall()); }};
  try {
    options.server = Runtime::current().install<StandInServer>(std::make_shared<StandInServer>(setup)).url();
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "velmora: playing offline: {}\n", error.what());
  }
}

}  // namespace velmora
