/*
 * Adds the layers as children from the bottom up and makes three non-interactive.
 */
#include "base/game/GameViewBase.h"

namespace velmora {

GameViewBase::GameViewBase() {
  for (auto& created : layers) created = addNew<Sprite>();
  for (const Layer passive : {NOTICE, TOOLTIP, CURSOR}) layer(passive)->setInteractive(false);
}

}  // namespace velmora
