/*
 * Drives the start-up as a chain of callbacks: device set-up, bundles, the loading scene with the
 * configuration, the game object's preparation, and then the launch. One-shot listeners hand one
 * stage to the next, and the preloader and the loading scene are dropped once their stage is over.
 * A configuration or new-player file that cannot be used leads to `stop` instead, which leaves the
 * loading scene up.
 */
#include "shell/app/Velmora.h"

#include <fmt/format.h>

#include "base/controls/SoundManager.h"
#include "base/net/Loaders.h"
#include "base/tracer/Tracer.h"
#include "config/Config.h"
#include "config/ConfigNode.h"
#include "platform/display/Stage.h"
#include "platform/host/Alerts.h"
#include "platform/host/LaunchOptions.h"
#include "platform/io/Assets.h"
#include "shell/app/EmbeddedServer.h"
#include "shell/app/GameMain.h"
#include "shell/app/GlobalErrorReporter.h"
#include "shell/app/LoadingScene.h"
#include "shell/app/VelmoraPreloader.h"
#include "shell/manager/SettingDataManager.h"
#include "ui/asset/SoundName.h"

namespace velmora {
namespace {

// A turn can be refused only while it is being announced, hence the listener on `CHANGING`. Other
// orientations than these two pass, so the device may still turn between them.
void holdLandscape(OrientationEvent& event) {
  if (event.orientation == Orientation::DEFAULT || event.orientation == Orientation::UPSIDE_DOWN)
    event.preventDefault();
}

void initMusic() {
  const auto& settings = SettingDataManager::getInstance();
  auto& sounds = SoundManager::getInstance();
  sounds.initialize(settings.isMusiceOn(), settings.isSoundOn());
  sounds.playMusic(SoundName::BG_MUSIC);
}

}  // namespace

void Velmora::start() {
  // The server goes first: it writes its address into the launch options, which are read when the
  // configuration is parsed.
  startEmbeddedServer();
  service<Stage>().addChild(make<Velmora>().get());
}

Velmora::Velmora() {
  auto& stage = service<Stage>();
  stage.addEventListener(OrientationEvent::CHANGING, {this, [](OrientationEvent& event) { holdLandscape(event); }});
  GlobalErrorReporter::getInstance().init();
  Tracer::initialize(&stage, {.consoleWidth = 740, .consoleHeight = 200});
  initDevice();
  loadAssets();
}

// For a screen 1136 wide and a design width cut to 1023, the horizontal scale is 1136 / 1023,
// about 1.1105, so 1023 units fill the screen exactly. The factor `1.0` keeps the division from
// being one of whole numbers.
void Velmora::initDevice() {
  const auto& system = service<SystemInfo>();
  Config::DEVICE().initialize({.screenWidth = system.screenWidth,
                               .screenHeight = system.screenHeight,
                               .language = system.language,
                               .hasNativeExtensions = system.os.find("Windows") == std::string::npos});
  // The design width is cut to a whole number; stretching it by that fraction leaves no bare column at the right.
  setScale(1.0 * system.screenWidth / Config::DEVICE().width(), Config::DEVICE().scale());
}

void Velmora::loadAssets() {
  service<Assets>().addBundle("builtin.bundle");
  preloader = addNew<VelmoraPreloader>();
  preloader->assetLoadComplete.addOnce({this, &Velmora::onAssetsLoaded});
}

void Velmora::onAssetsLoaded() {
  // The member is emptied first, while the temporary reference keeps the preloader alive until
  // `removeChild` has returned.
  removeChild(std::exchange(preloader, nullptr).get());
  loadingScene = addNew<LoadingScene>();
  initMusic();

  configLoader = make<JSONLoader>(CONFIG_URL);
  configLoader->completed.addOnce({this, &Velmora::onConfigLoaded});
  configLoader->errored.addOnce({this, [this] { stop(CONFIG_URL, "cannot be read"); }});
  configLoader->load();
}

void Velmora::onConfigLoaded() {
  const auto loader = std::exchange(configLoader, nullptr);
  main = make<GameMain>(GameMain::FailureHandler{this, &Velmora::stop});
  // Subscribed before `initialzie`, which dispatches at once when there is a save but no way to
  // ask for a repair.
  main->initializeCompleted.addOnce({this, &Velmora::onGameReady});
  try {
    main->initialzie(ConfigNode(loader->content())["data"].json());
  } catch (const ConfigError& error) {
    stop(CONFIG_URL, error.what());
  }
}

void Velmora::onGameReady() {
  loadingScene->dispose();
  removeChild(std::exchange(loadingScene, nullptr).get());
  main->launch(this);
}

// Needs the loading scene, so it may be called only between `onAssetsLoaded` and `onGameReady`.
void Velmora::stop(const std::string& file, const std::string& problem) {
  Tracer::add("Load Config Error!", file);
  const std::string message = fmt::format("{}: {}", (service<Profile>().contentDir / file).string(), problem);
  fmt::print(stderr, "velmora: {}\n", message);
  service<Alerts>().show(message);
  loadingScene->showFailure();
}

}  // namespace velmora
