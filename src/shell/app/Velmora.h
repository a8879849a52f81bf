// The application's root. It loads the asset bundles behind a progress screen, then reads the configuration behind the
// loading scene, and launches the game once that is ready.
#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace velmora {

class IGameMain;
class JSONLoader;
class LoadingScene;
class VelmoraPreloader;

class Velmora final : public Sprite {
 public:
  static constexpr auto CONFIG_URL = "config/config.data";

  /// Puts a new root on the stage.
  static void start();
  Velmora();

 private:
  void initDevice();
  void loadAssets();
  void onAssetsLoaded();
  void onConfigLoaded();
  void onGameReady();
  /// Ends the start-up on the loading scene, having changed nothing.
  void stop(const std::string& file, const std::string& problem);

  Ref<VelmoraPreloader> preloader;
  Ref<LoadingScene> loadingScene;
  Ref<JSONLoader> configLoader;
  Ref<IGameMain> main;
};

}  // namespace velmora
