// The screen shown while the asset bundles load: the application's own picture and a percentage.
#pragma once

#include "platform/display/Sprite.h"

namespace velmora {

class TextField;

class PreloaderUI final : public Sprite {
 public:
  PreloaderUI();

  /// The figure stops at 95, since the configuration is still to be read.
  void showProgress(double fraction);
  /// Takes the place of the percentage for good.
  void showError(const std::string& text = {});

 private:
  Ref<TextField> field;
  bool hasError = false;
};

}  // namespace velmora
