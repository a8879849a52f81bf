// The mission icon. It flashes from the start of a mission until it is clicked.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "platform/display/Sprite.h"

namespace velmora {

class ObjectLighter;

class MissionArea final : public Sprite {
 public:
  MissionArea();

  bool isFlashing() const { return badge->parent() != nullptr; }
  void flash();
  void stopFlash();

 private:
  void onClicked();

  Ref<DisplayObject> badge;
  Ref<ObjectLighter> lighter;
  FrameworkViewActivator activator{this};
};

}  // namespace velmora
