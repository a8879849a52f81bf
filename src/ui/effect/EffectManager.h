// Shows full-screen effects on the effect layer, which lies above the popups and lets all input through.
#pragma once

#include <vector>

#include "platform/core/Object.h"

namespace velmora {

class Sprite;

class IEffect : public Object {
 public:
  virtual void activate(Sprite* container) = 0;
  /// Does nothing the second time.
  virtual void deactivate() = 0;
};

class EffectManager final : public Object {
 public:
  explicit EffectManager(Sprite* container);

  void show(IEffect* effect);
  void hide(IEffect* effect);
  void hideAll();

 private:
  Weak<Sprite> container;
  std::vector<Ref<IEffect>> effects;
};

}  // namespace velmora
