#include "shell/app/GameView.h"

#include "base/framework/IInjector.h"

namespace velmora {

// Each part is mapped before it is added, so that its mediator can already have it injected.
void GameView::launch([[maybe_unused]] IInjector& injector) {}

}  // namespace velmora
