#include "shell/app/GameMain.h"

#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "config/ConfigNode.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/host/LaunchOptions.h"
#include "platform/wire/CallName.h"
#include "shell/app/GameContext.h"
#include "shell/manager/GameDataManager.h"
#include "shell/native/GAUtil.h"
#include "shell/native/NetworkUtil.h"
#include "shell/native/toolkit/Toolkit.h"
#include "shell/player/InitialUserData.h"
#include "shell/server/Envelope.h"

namespace velmora {
namespace {

constexpr auto DESKTOP_UID = "775045";

std::string createUid() {
  return Config::DEVICE().hasNativeExtensions() ? replaceAll(Toolkit::getIdentifer(), "-", "") : DESKTOP_UID;
}

void parseConfig(const ConfigNode& data) {
  Config::merge(data);
  // Read only when the models are made, but reported with the rest.
  data["missions"].elements();

  const auto& options = service<LaunchOptions>();
  if (!options.server.empty()) Config::HOST().setApi(options.server);
  if (!options.secret.empty()) Config::HOST().setSecret(options.secret);
}

/// `repair` is itself a JSON text, whose members replace whole sections of the save in hand. The result is taken as
/// a file would be, so that a repair never makes a save worse than it was.
void applyRepair(const ReplyEnvelope& reply) {
  if (reply.code == ServerCode::PARSE_ERROR) return Tracer::error("The repair reply cannot be read");
  const Json& repair = json::at(reply.data, "repair");
  if (!reply.ok() || !json::isTruthy(repair)) return;
  const auto sections = json::parse(json::toText(repair));
  if (!sections || !sections->is_object()) return Tracer::error("The repair cannot be read");
  auto& manager = GameDataManager::getInstance();
  Json repaired = manager.getLocalUserData();
  for (const auto& [key, section] : json::members(*sections)) repaired[key] = section;
  if (manager.admit(repaired)) manager.saveToLocal(std::move(repaired));
}

}  // namespace

void GameMain::initialzie(const Json& configData) {
  configSource = configData;
  parseConfig(ConfigNode(configSource, "data"));
  GAUtil::startSession(Config::HOST().flurryApiKey());

  if (GameDataManager::getInstance().getLocalUserData().is_object()) return repairData();
  InitialUserData::load(
      {.uid = createUid(), .createTime = serverSeconds(service<Clock>().wall()), .isFirstEnterGame = true},
      {this, &GameMain::createNewUser});
}

void GameMain::launch(Sprite* container) {
  context = make<GameContext>();
  // A copy, since the models write to the store while they are filled.
  context->launch(container, std::exchange(configSource, {}), Json(GameDataManager::getInstance().getLocalUserData()));
}

void GameMain::createNewUser(const std::optional<Json>& userData) {
  if (!userData) return onFailure(Config::HOST().initUserDataFile(), "cannot be read, or has no \"user\"");
  auto& manager = GameDataManager::getInstance();
  manager.saveToLocal(*userData);
  // The first login sets this too, but a first run may be played offline.
  manager.setFlag(FlagDataName::SHOW_DAILY_REWARD_POPUP, true);
  initializeCompleted.dispatch();
  GAUtil::logEvent("newuser", {}, true);
  GAUtil::logEvent("level1", {}, true);
}

void GameMain::repairData() {
  if (!Config::DEVICE().hasNativeExtensions() || !NetworkUtil::getWifiAvaliable())
    return initializeCompleted.dispatch();

  const Json data = {{"user", json::at(GameDataManager::getInstance().getLocalUserData(), "user")}, {"isInit", 1}};
  // No player and no server clock exist yet, so the device signs, with a key that has no time in it.
  const Signer device{.uid = createUid(), .key = std::to_string(drawKeySalt())};
  service<HttpTransport>().send(signedRequest(CallName::LOGIN, data, device), {this, &GameMain::onRepairReply});
  repairTimer.once(TIME_OUT_DELAY, {&initializeCompleted, &Signal::dispatch});
}

void GameMain::onRepairReply(const Response& response) {
  const bool timedOut = !repairTimer.running();
  if (timedOut) return;
  repairTimer.stop();
  applyRepair(ReplyEnvelope::read(response));
  initializeCompleted.dispatch();
}

}  // namespace velmora
