// The real program, on SDL's drivers for a machine without a display or a sound card.
#include <csignal>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Text.h"
#include "platform/io/Files.h"
#include "support/GameDriver.h"
#include "support/LoopbackServer.h"
#include "support/Paths.h"

namespace velmora {
namespace {

std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (auto& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

TEST(ProgramTest, SignsWithTheEnvironmentsSecretAndSavesEverywhereWhenTerminated) {
  const LoopbackServer server([](const auto&) { return LoopbackServer::Answer{.body = R"({"code": 0})"}; });
  const TemporaryFolder data;
  std::vector<std::string> command = {paths::programs() / "velmora",
                                      "--data-dir",
                                      data.path(),
                                      "--content",
                                      paths::bakedData(),
                                      "--server",
                                      server.url()};
  std::vector<std::string> environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "VELMORA_SECRET=HUSH",
                                          "XDG_CACHE_HOME=" + data.path().string()};
  pid_t game = 0;
  ASSERT_EQ(posix_spawn(&game, command[0].c_str(), nullptr, nullptr, pointersTo(command).data(),
                        pointersTo(environment).data()),
            0);
  int status = 0;
  while (server.received().empty()) {
    ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "The game ended before it logged in";
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(game, SIGTERM);
  waitpid(game, &status, 0);
  EXPECT_EQ(status, 0);

  const auto save = server.received().back();
  const Json body = Json::parse(LoopbackServer::formField(save.body, "s"));
  EXPECT_EQ(body.at("sig"), md5Hex(join({body.at("uid"), "/api/user/set", "HUSH", body.at("key")}, "|")));
  EXPECT_EQ(body.at("data").at("user"),
            Json::parse(readFile(data.path() / "default/UserData.json").value())["UserData"]["user"]);
}

}  // namespace
}  // namespace velmora
