#include "economy/care/CareCommands.h"
#include "economy/care/CareItemModel.h"
#include "economy/collection/CollectionModel.h"
#include "economy/jobs/JobsModel.h"
#include "economy/residents/NPCModel.h"
#include "economy/vip/VIPModel.h"
#include "house/items/ItemsModel.h"
#include "shell/app/features/Features.h"
#include "shell/player/PlayerModel.h"

namespace velmora {
namespace {

void setUpCare(const Composition& game, const PlayerModel& player) {
  auto& care = game.addSavedModel(make<CareItemModel>(game.injector.getInstance<ItemsModel>()));
  care.initialize(player.level(), player.lastLoginTime());
  game.commands.mapSignal<AddCareItemCommand>(care.addCareItemSignal);
  game.commands.map<CareItemCommand>(CommonMessage::CARE_ITEM);
}

}  // namespace

void setUpEconomy(const Composition& game) {
  auto& player = *game.injector.getInstance<PlayerModel>();
  game.addSavedModel(make<CollectionModel>());
  game.addSavedModel(make<NPCModel>());
  setUpCare(game, player);
  game.addSavedModel(make<JobsModel>());
  game.injector.mapValue(make<VIPModel>());
}

}  // namespace velmora
