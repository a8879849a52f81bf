/*
 * Runs the server in the foreground until SIGINT or SIGTERM ends it. The command line fills the
 * options, the environment adds the secret, and the main thread then sleeps while the server
 * works. An exception on the way is printed to stderr and becomes a failing exit code.
 */
#include <csignal>
#include <cstdlib>
#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/StandInServer.h"

namespace {

using velmora::server::StandInServer;

void serveUntilSignalled(StandInServer::Options options) {
  const char* secret = std::getenv("VELMORA_SECRET");
  // An empty variable counts as a missing one, and the check comes before the server is built.
  if (secret == nullptr || *secret == '\0') throw std::runtime_error("VELMORA_SECRET must hold the signing secret");
  options.secret = secret;

  // Blocked before any thread starts, so that all of them leave the signals to this one.
  sigset_t signals;
  sigemptyset(&signals);
  for (const int number : {SIGINT, SIGTERM}) sigaddset(&signals, number);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  const StandInServer server(std::move(options));
  server.awaitReady();
  fmt::print("Listening on {}\n", server.url());
  // Output to a pipe is buffered in full, so without the flush a process waiting for the address
  // would not see it.
  std::fflush(stdout);
  int received = 0;
  // Either signal ends the wait, and leaving the scope then destroys the server.
  sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  StandInServer::Options options{.contentDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data",
                                 .now = [] { return std::time(nullptr); }};
  CLI::App app("The stand-in for Velmora's game server. VELMORA_SECRET holds its signing secret.", "velmora-server");
  app.add_option("--port", options.port, "The port (any free one)")->check(CLI::Range(0, 65535));
  app.add_option("--data-dir", options.dataDir, "Where the database is kept")->type_name("DIR")->required();
  app.add_option("--listen", options.address, "The address to listen on (127.0.0.1)")->type_name("ADDRESS");
  app.add_option("--content", options.contentDir, "The folder that holds config/ and server/")->type_name("DIR");
  // Returns from main by itself after --help or a bad argument.
  CLI11_PARSE(app, argc, argv);
  serveUntilSignalled(std::move(options));
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "velmora-server: {}\n", error.what());
  return EXIT_FAILURE;
}
