/*
 * Wires collecting, residents, care, payment, jobs and VIP, with one helper for each. A helper
 * makes and maps its model, then ties commands to messages or to the model's signals, and
 * mediators to view classes, as far as its feature needs them. The shell and the house must be set
 * up before, because the player and the items models are fetched from the injector here.
 */
#include "economy/care/CareCommands.h"
#include "economy/care/CareItemModel.h"
#include "economy/collection/CollectionArea.h"
#include "economy/collection/CollectionModel.h"
#include "economy/jobs/HandleJobCommand.h"
#include "economy/jobs/JobMediators.h"
#include "economy/jobs/JobStatusPopups.h"
#include "economy/jobs/JobsModel.h"
#include "economy/jobs/JobsPopup.h"
#include "economy/levelup/PlayerLevelUpCommand.h"
#include "economy/payment/PaymentCommands.h"
#include "economy/payment/PaymentPopup.h"
#include "economy/residents/ActivedNPCChangedCommand.h"
#include "economy/residents/NPCModel.h"
#include "economy/residents/NPCSettingPopup.h"
#include "economy/vip/PayVIPCommand.h"
#include "economy/vip/VIPModel.h"
#include "economy/vip/VIPPopup.h"
#include "house/items/ItemsModel.h"
#include "shell/app/features/Features.h"
#include "shell/player/PlayerModel.h"
#include "ui/info/JobsArea.h"

namespace velmora {
namespace {

void setUpCoinBag(const Composition& game) {
  game.addSavedModel(make<CollectionModel>());
  game.mediators.mapView<CollectionArea, CollectionAreaMediator>({.autoRemove = false});
}

void setUpResidents(const Composition& game) {
  auto& residents = game.addSavedModel(make<NPCModel>());
  game.commands.mapSignal<ActivedNPCChangedCommand>(residents.activeNPCChanged);
  game.mediators.mapView<NPCSettingPopup, NPCSettingPopupMediator>();
}

// The saved section goes in first, inside `addSavedModel`; only then does `initialize` receive the
// player's level and last login time.
void setUpCare(const Composition& game, const PlayerModel& player) {
  auto& care = game.addSavedModel(make<CareItemModel>(game.injector.getInstance<ItemsModel>()));
  care.initialize(player.level(), player.lastLoginTime());
  game.commands.mapSignal<AddCareItemCommand>(care.addCareItemSignal);
  game.commands.map<CareItemCommand>(CommonMessage::CARE_ITEM);
}

void setUpPayment(const Composition& game) {
  game.addSavedModel(make<PaymentModel>());
  // The coin and the cash button run the same command, so a change to it affects both.
  game.commands.map<BuyMoneyCommand>(MoneyAreaMessage::COIN_BUTTON_CLICK);
  game.commands.map<BuyMoneyCommand>(MoneyAreaMessage::CASH_BUTTON_CLICK);
  game.commands.map<PaymentCommand>(CommonMessage::PAYMENT_MESSAGE);
  game.mediators.mapView<PaymentPopup, PaymentPopupMediator>();
}

void setUpJobs(const Composition& game) {
  game.addSavedModel(make<JobsModel>());
  game.commands.map<HandleJobCommand>(CommonMessage::HANDLE_JOB_MESSAGE);
  game.mediators.mapView<JobsArea, JobsAreaMediator>();
  game.mediators.mapView<JobsPopup, JobsPopupMediator>();
  game.mediators.mapView<DoingJobPopup, DoingJobPopupMediator>();
  game.mediators.mapView<FinishJobPopup, FinishJobPopupMediator>();
}

void setUpVIP(const Composition& game) {
  // Unlike the models above, this one is mapped without being filled from the user data.
  game.injector.mapValue(make<VIPModel>());
  game.commands.map<PayVIPCommand>(CommonMessage::PAY_VIP_MESSAGE);
  game.mediators.mapView<VIPPopup, VIPPopupMediator>();
}

}  // namespace

void setUpEconomy(const Composition& game) {
  auto& player = *game.injector.getInstance<PlayerModel>();
  setUpCoinBag(game);
  setUpResidents(game);
  setUpCare(game, player);
  setUpPayment(game);
  setUpJobs(game);
  setUpVIP(game);
  // The player was filled in `setUpShell`, before this mapping exists, so taking over a saved
  // level does not run the level-up command.
  game.commands.mapSignal<PlayerLevelUpCommand>(player.levelChanged);
}

}  // namespace velmora
