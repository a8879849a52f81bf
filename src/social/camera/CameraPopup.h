// The viewfinder. It neither dims nor blocks the house, which the player can still move into the picture.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "base/framework/MediatorBase.h"
#include "ui/popup/AbstractPopup.h"

namespace velmora {

class InfoPart;
class WorldPart;

/// Only the corners of a rectangle.
class CameraRectangle final : public Shape {
 public:
  static constexpr double THINKNESS = 4;
  static constexpr Rgb COLOR = 0xFFFFFF;

  CameraRectangle(double width, double height, double cornerLength);
};

/// The shutter fires `confirmed`.
class CameraPopup final : public AbstractPopup {
 public:
  static constexpr int PADDING = 10;
  static constexpr int BUTTON_PADDING = 15;
  static constexpr int INNER_WIDTH = 245;
  static constexpr int INNER_HEIGHT = 180;

  /// Opens one in place of whatever is open.
  static void show();
  CameraPopup();

 private:
  FrameworkViewActivator activator{this};
};

class CameraPopupMediator final : public MediatorBase {
 public:
  void onRegister() override;
  void onRemove() override;

 private:
  void takePhoto();

  Inject<CameraPopup> view{this};
  Inject<InfoPart> infoPart{this};
  Inject<WorldPart> world{this};
};

}  // namespace velmora
