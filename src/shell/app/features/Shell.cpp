/*
 * Wires the player model, the commands for lifecycle, login and account messages, the notices
 * about saved data, and the popups for settings and accounts. It has to run before the economy's
 * set-up, which fetches the player model. The game data manager has been at work since before the
 * injector existed, so its state is checked here and what it has already found is announced again.
 */
#include "shell/account/AccountMediators.h"
#include "shell/account/AccountPopups.h"
#include "shell/account/ConnectSocialCommand.h"
#include "shell/account/ReplaceUserDataCommand.h"
#include "shell/account/ResetGameCommand.h"
#include "shell/account/SelectAccountCommand.h"
#include "shell/app/GameContext.h"
#include "shell/app/features/Features.h"
#include "shell/lifecycle/AppActiveCommand.h"
#include "shell/lifecycle/AppDeactiveCommand.h"
#include "shell/lifecycle/InitGameCommand.h"
#include "shell/login/LoginCommand.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/SavingNoticeCommand.h"
#include "shell/player/PlayerModel.h"
#include "shell/settings/SettingPopup.h"
#include "shell/settings/SettingPopupMediator.h"

namespace velmora {

void setUpShell(const Composition& game) {
  game.addSavedModel(make<PlayerModel>());

  // `GameContext::launch` dispatches this signal as its last step, so the command tied here first
  // runs after all features are mapped.
  game.commands.mapSignal<InitGameCommand>(game.injector.getInstance<GameInitSignals>()->completed);
  game.commands.map<AppStatusChangedCommand>(AppStatusMessage::APP_STATUS_CHANGED);
  game.commands.map<AppActiveCommand>(AppStatusMessage::APP_ACTIVE);
  game.commands.map<AppDeactiveCommand>(AppStatusMessage::APP_DEACTIVE);
  game.commands.map<LoginCommand>(CommonMessage::LOGIN_MESSAGE);
  game.commands.map<ResetGameCommand>(CommonMessage::RESET_GAME);
  game.commands.map<ReplaceUserDataCommand>(CommonMessage::REPLACE_USERDATA);
  game.commands.map<ConnectSocialCommand>(CommonMessage::CONNECT_PLATFORM);
  game.commands.map<SelectAccountCommand>(CommonMessage::SELECT_ACCOUNT);
  game.commands.map<CancelConnectCommand>(CommonMessage::CANCEL_CONNECT);

  auto& gameData = GameDataManager::getInstance();
  // The mapping has to come before the check that follows, or the repeated signal would reach no
  // command. The same holds for the two notices below.
  game.commands.mapSignal<SavingNoticeCommand>(gameData.savingChanged);
  // A write may have failed already, while the new player was made.
  if (gameData.savingProblem()) gameData.savingChanged.dispatch();
  game.commands.mapSignal<SaveRecoveryNoticeCommand>(gameData.recoveryFound, true);
  // A dispatch from here runs its command in the middle of the set-up, before the other features
  // are mapped and before the view is on the stage, so the command cannot rely on either.
  if (gameData.recovery() != StoreRecovery::NONE) gameData.recoveryFound.dispatch();
  game.commands.mapSignal<ArrivalNoticeCommand>(gameData.arrivalFound);
  // The repair of the start came before there was a screen to tell it on.
  if (gameData.arrival() != GameDataManager::Arrival::NONE) gameData.arrivalFound.dispatch();

  game.mediators.mapView<SettingPopup, SettingPopupMediator>();
  game.mediators.mapView<ConnectSocialPopup, ConnectSocialPopupMediator>();
  game.mediators.mapView<SelectAccountPopup, SelectAccountPopupMediator>();
  game.mediators.mapView<RecoverDataPopup, RecoverDataPopupMediator>();
}

}  // namespace velmora
