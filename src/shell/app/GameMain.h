// The game object. It fills the configuration registry and makes the user data ready: a new player's, or the saved one
// after the server has had its chance to repair it.
#pragma once

#include "base/game/IGameMain.h"
#include "platform/core/Timer.h"

namespace velmora {

class GameContext;
struct Response;

class GameMain final : public IGameMain {
 public:
  /// How long the start waits for the server's repair.
  static constexpr std::chrono::milliseconds TIME_OUT_DELAY{10'000};

  /// Hears the file and the problem when the start cannot go on.
  using FailureHandler = Callback<const std::string&, const std::string&>;

  explicit GameMain(const FailureHandler& onFailure) : onFailure(onFailure) {}

  std::string version() const override { return {}; }
  /// Throws a ConfigError before it has touched the saved data. `initializeCompleted` may fire before it returns.
  void initialzie(const Json& configData) override;
  void launch(Sprite* container) override;

 private:
  void createNewUser(const std::optional<Json>& userData);
  void repairData();
  void onRepairReply(const Response& response);

  FailureHandler onFailure;
  Json configSource;
  Timer repairTimer;
  Ref<GameContext> context;
};

}  // namespace velmora
