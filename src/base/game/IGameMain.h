// The game object as the entry point drives it: `initialzie`, then `launch` once `initializeCompleted` has fired.
#pragma once

#include <string>

#include "base/signals/Signal.h"
#include "platform/core/Json.h"

namespace velmora {

class Sprite;

class IGameMain : public Object {
 public:
  Signal initializeCompleted{this};

  virtual std::string version() const = 0;
  virtual void initialzie(const Json& configData) = 0;
  virtual void launch(Sprite* container) = 0;
};

}  // namespace velmora
