#include "shell/app/GameView.h"

#include "base/framework/IInjector.h"
#include "houseview/world/WorldPart.h"

namespace velmora {

// Each part is mapped before it is added, so that its mediator can already have it injected.
void GameView::launch(IInjector& injector) { worldLayer()->addChild(injector.mapValue(make<WorldPart>())); }

}  // namespace velmora
