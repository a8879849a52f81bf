#include "shell/app/GameView.h"

#include "base/framework/IInjector.h"
#include "houseview/world/WorldPart.h"
#include "ui/info/InfoPart.h"

namespace velmora {

// Each part is mapped before it is added, so that its mediator can already have it injected.
void GameView::launch(IInjector& injector) {
  worldLayer()->addChild(injector.mapValue(make<WorldPart>()));
  uiLayer()->addChild(injector.mapValue(make<InfoPart>()));
}

}  // namespace velmora
