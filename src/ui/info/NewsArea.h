// The news icon, highlighted and with a count while there are unread messages.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "platform/display/Sprite.h"

namespace velmora {

class GameTextField;

class NewsArea final : public Sprite {
 public:
  NewsArea();

  void show(int count = 0);

 private:
  Ref<DisplayObject> plainIcon;
  /// The highlighted icon with its badge.
  Ref<Sprite> unreadIcon;
  Ref<GameTextField> countField;
  FrameworkViewActivator activator{this};
};

}  // namespace velmora
