/*
 * Builds the running game in one pass: the framework around a new view, the base services, the
 * features, and last the parts of the screen. These stages meet in the injector, so the order of
 * the calls is an order of dependencies: a later step fetches by type what an earlier one has
 * mapped.
 */
#include "shell/app/GameContext.h"

#include "base/controls/SoundManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "shell/Game.h"
#include "shell/app/GameView.h"
#include "shell/app/features/Features.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/LogManager.h"
#include "shell/manager/SettingDataManager.h"
#include "shell/server/CallEncoder.h"
#include "shell/server/Server.h"
#include "shell/server/ServerProcessors.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {

void GameContext::launch(Sprite* container, const Json& config, const Json& userData) {
  gameView = make<GameView>();
  setUpFramework(gameView.get());
  auto& signals = *injector->mapValue(make<GameInitSignals>());
  setUpBaseServices();
  setUpFeatures(config, userData);
  signals.started.dispatch();

  container->addChildAt(gameView.get(), 0);
  gameView->launch(*injector);
  // The `InfoPart` fetched here is mapped by the view's `launch` just above, so this call cannot
  // move before it.
  injector->getInstance<NoticeTipManager>()->initilaize(gameView->noticeLayer(), injector->getInstance<InfoPart>());
  injector->getInstance<GuideManager>()->initialize(gameView->guideLayer());
  signals.completed.dispatch();
}

void GameContext::setUpBaseServices() {
  // Seeded from the device's own clock, so that a server time can be read before any reply has
  // arrived.
  injector->mapValue(make<ServerClock>())->calibrate(roundedServerSeconds(service<Clock>().wall()));
  injector->mapSingleton<ServerEncryptor>();
  injector->mapSingleton<ServerDataProcessor>();
  injector->mapSingleton<ServerErrorProcessor>();
  injector->mapSingletonOf<ICallEncoder, DefaultCallEncoder>();
  injector->mapSingletonOf<IServer, Server>();
  injector->mapValue(make<SecondTickEngine>());
  // The inner call maps the engine under its own class, the outer one maps the same object under
  // `ITickEngine`, so both lookups lead to one engine.
  injector->mapValue<ITickEngine>(injector->mapValue(make<FrameTickEngine>(gameView.get())));
  injector->mapValue(make<PopupManager>(gameView->popupLayer()));
  // `GameMain` has used this object before there was an injector, so its dependencies are filled
  // in here by hand.
  injector->injectInto(injector->mapValue(&GameDataManager::getInstance()));
  injector->mapSingleton<LogManager>();
  injector->mapValue(&SettingDataManager::getInstance());
  injector->mapValue(&SoundManager::getInstance());
  Game::initialize(*injector);
}

void GameContext::setUpFeatures(const Json& config, const Json& userData) {
  const Composition game{*injector, *commandMap, *mediatorMap, *gameView, config, userData};
  // A feature may read the models of those before it: care, for one, starts from the items and the player.
  setUpShell(game);
  setUpInterface(game);
  setUpHouse(game);
  setUpEconomy(game);
  setUpMissions(game);
  setUpSocial(game);
}

}  // namespace velmora
