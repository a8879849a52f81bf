/*
 * Holds a reference to each effect from `show` until it is hidden.
 */
#include "ui/effect/EffectManager.h"

#include "platform/display/Sprite.h"

namespace velmora {

EffectManager::EffectManager(Sprite* container) : container(container) { container->setInteractive(false); }

void EffectManager::show(IEffect* effect) { effects.emplace_back(share(effect))->activate(container.get()); }

void EffectManager::hide(IEffect* effect) {
  effect->deactivate();
  std::erase(effects, effect);
}

void EffectManager::hideAll() {
  // The list is emptied before the loop, so a call back into the manager cannot disturb the
  // iteration.
  for (const auto& effect : std::exchange(effects, {})) effect->deactivate();
}

}  // namespace velmora
