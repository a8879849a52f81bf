/*
 * Wires the missions, whose model draws on two sources: the player's save and the definitions in
 * the configuration.
 */
#include "missions/MissionsModel.h"
#include "missions/monitors/guide/GuideMissionMonitor.h"
#include "missions/popups/MissionAreaMediator.h"
#include "missions/popups/MissionCommands.h"
#include "missions/popups/MissionsPopup.h"
#include "shell/app/features/Features.h"
#include "shell/messages/Messages.h"
#include "ui/info/MissionArea.h"

namespace velmora {
namespace {

/// The missions' part of the configuration.
struct MissionsConfig {
  std::vector<MissionDefinition> missions;

  // `json::read` fills the struct through this method, which pairs the key "missions" with the
  // vector.
  void fields(auto&& field) { field("missions", missions); }
};

}  // namespace

void setUpMissions(const Composition& game) {
  // The save is filled in first, inside `addSavedModel`, and the definitions follow, so the
  // model's `fill` cannot count on them.
  game.addSavedModel(make<MissionsModel>(&game.injector)).fillConfig(json::read<MissionsConfig>(game.config).missions);
  game.injector.mapValue(make<GuideTurn>());

  game.commands.map<SkipMissionCommand>(CommonMessage::SKIP_MISSION);
  game.commands.map<UserReviewCommand>(CommonMessage::USER_REVIEW);

  game.mediators.mapView<MissionArea, MissionAreaMediator>({.autoRemove = false});
  game.mediators.mapView<MissionsPopup, MissionsPopupMediator>();
}

}  // namespace velmora
