#include "shell/app/GameContext.h"
#include "shell/app/features/Features.h"
#include "shell/lifecycle/AppActiveCommand.h"
#include "shell/lifecycle/AppDeactiveCommand.h"
#include "shell/lifecycle/InitGameCommand.h"
#include "shell/player/PlayerModel.h"

namespace velmora {

void setUpShell(const Composition& game) {
  game.addSavedModel(make<PlayerModel>());

  game.commands.mapSignal<InitGameCommand>(game.injector.getInstance<GameInitSignals>()->completed);
  game.commands.map<AppStatusChangedCommand>(AppStatusMessage::APP_STATUS_CHANGED);
  game.commands.map<AppActiveCommand>(AppStatusMessage::APP_ACTIVE);
  game.commands.map<AppDeactiveCommand>(AppStatusMessage::APP_DEACTIVE);
}

}  // namespace velmora
