// Five fireworks around the level-up popup, each at a pace of its own.
#pragma once

#include "ui/effect/EffectManager.h"

namespace velmora {

class MCMoive;

class FireworkEffect final : public IEffect {
 public:
  void activate(Sprite* container) override;
  void deactivate() override;

 private:
  std::vector<Ref<MCMoive>> movies;
};

}  // namespace velmora
