// The real program, on SDL's drivers for a machine without a display or a sound card.
#include <csignal>

#include "platform/core/Text.h"
#include "platform/io/Files.h"
#include "support/GameDriver.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace velmora {
namespace {

// Runs the game as a process of its own against a local server, so the signal, the exit code and
// the signature are the real ones.
TEST(ProgramTest, SignsWithTheEnvironmentsSecretAndSavesEverywhereWhenTerminated) {
  const LoopbackServer server([](const auto&) { return LoopbackServer::Answer{.body = R"({"code": 0})"}; });
  const TemporaryFolder data;
  auto environment = Process::withoutDevices();
  environment.emplace_back("VELMORA_SECRET=HUSH");
  Process game(Process::game(data.path(), {"--server", server.url()}), environment);
  // The signal must wait for a first request, or it could arrive before the game is up.
  game.await("the login", [&] { return !server.received().empty(); });
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait(), 0);

  const auto save = server.received().back();
  const Json body = Json::parse(LoopbackServer::formField(save.body, "s"));
  // The signature is the MD5 of player id, path, secret and key, joined by bars in this order.
  EXPECT_EQ(body.at("sig"), md5Hex(join({body.at("uid"), "/api/user/set", "HUSH", body.at("key")}, "|")));
  EXPECT_EQ(body.at("data").at("user"),
            Json::parse(readFile(data.path() / "default/UserData.json").value())["UserData"]["user"]);
}

}  // namespace
}  // namespace velmora
