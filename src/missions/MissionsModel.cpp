/*
 * Turns definitions and saved states into missions and moves them between the pending, waiting,
 * active and completed lists. fill() and fillConfig() must run before start(), which builds the
 * missions and then lets rooms and player levels trigger further checks. Missions of the common
 * type wait in parallel for their own rules, while other types activate one mission at a time.
 * When a mission completes, onCompleted() looks for the next one of its type, so a single
 * completion can lead straight to an activation.
 */
#include "missions/MissionsModel.h"

#include <algorithm>

#include "base/framework/IInjector.h"
#include "house/rooms/HouseModel.h"
#include "shell/player/PlayerModel.h"

namespace velmora {
namespace {

bool holds(const MissionList& missions, int mid) {
  return std::ranges::any_of(missions, [mid](const auto& mission) { return mission->mid() == mid; });
}

}  // namespace

MissionsModel::MissionsModel(IInjector* injector) : injector(injector) {}

void MissionsModel::fill(const Json& section) { states = json::read<std::vector<MissionState>>(section); }

void MissionsModel::fillConfig(std::vector<MissionDefinition> missions) { definitions = std::move(missions); }

Json MissionsModel::encode() const {
  // Before start() the states go back as they were read. Afterwards pending and waiting missions
  // are left out: without a saved state they are built as pending again from their definitions.
  if (!_isStarted) return json::write(states);
  Json section = Json::array();
  for (const MissionList* missions : {&completed, &active}) {
    for (const auto& mission : *missions) section.push_back(json::write(mission->encode()));
  }
  return section;
}

void MissionsModel::start(HouseModel& home, PlayerModel& player) {
  if (std::exchange(_isStarted, true)) return;
  house = &home;
  build();
  home.buildingCompleteSignal.add({this, [this](const RoomSignal& built) { checkTypePending(built.roomData().id()); }});
  if (!hasTypeActivated(MissionType::FRIEND))
    player.levelChanged.add({this, [this] { checkTypePending(MissionType::FRIEND); }});
}

void MissionsModel::reset(const Json& section) {
  clear();
  fill(section);
  // The listeners that start() added to the house and the player stay in place, so just the
  // missions are rebuilt.
  if (_isStarted) build();
  save();
}

void MissionsModel::clear() {
  for (MissionList* missions : {&active, &waiting, &completed}) {
    for (const auto& mission : std::exchange(*missions, {})) mission->dispose();
  }
  pending.dispose();
  restoredTypes.clear();
}

void MissionsModel::build() {
  initializeQuests();
  // Must come before the activation, which takes the first fitting mission of a type.
  pending.sortLists();
  checkActivateNewMission();
  MissionListSorter::sort(active);
}

void MissionsModel::initializeQuests() {
  for (const MissionDefinition& definition : definitions) {
    const auto mission = make<MissionItem>(injector.get());
    mission->fillConfig(definition);
    const auto state = std::ranges::find(states, definition.mid, &MissionState::mid);
    // Nothing listens to the mission yet, so restoring a completed one does not announce it again.
    if (state != states.end()) mission->initialize(*state);

    if (mission->isActivated()) {
      // checkActivateNewMission() passes over this type, even if the mission completes inside
      // run() and leaves none of its type active.
      restoredTypes.insert(mission->type());
      run(mission.get());
    } else if (mission->isCompleted()) {
      completed.push_back(mission);
    } else {
      pending.add(mission.get());
    }
  }
}

// Friend missions are checked first, then the opened rooms, whose ids serve as mission types. The
// closing loop ends because each check takes one common mission out of the pending ones.
void MissionsModel::checkActivateNewMission() {
  auto slots = house->opendRoomsId();
  slots.emplace(slots.begin(), MissionType::FRIEND);
  for (const std::string& type : slots) {
    if (!restoredTypes.contains(type)) checkTypePending(type);
  }
  while (pending.hasPending(MissionType::COMMON)) checkTypePending(MissionType::COMMON);
}

void MissionsModel::checkTypePending(std::string_view type) {
  if (type == MissionType::COMMON) {
    if (const auto mission = pending.shift(type)) waitForRules(mission.get());
  } else if (!hasTypeActivated(type)) {
    if (const auto mission = pending.getNextRuleCanBePassedMission(type)) activateItem(mission.get());
  }
}

void MissionsModel::waitForRules(MissionItem* mission) {
  // Listed and listened to before the check, since checkActivation() may announce at once and
  // onRulesPassed() ignores a mission that is not waiting.
  waiting.emplace_back(share(mission));
  mission->addEventListener(MissionEvent::MISSION_ITEM_RULES_PASSED, {this, &MissionsModel::onRulesPassed});
  mission->checkActivation();
}

void MissionsModel::onRulesPassed(const MissionEvent& event) {
  if (std::erase(waiting, event.item.get()) > 0) activateItem(event.item.get());
}

void MissionsModel::activateItem(MissionItem* mission) {
  // Must precede run(): the mission may complete in there, and updateStatus() stops guide and
  // monitor only on leaving ACTIVATED.
  mission->updateStatus(MissionStatus::ACTIVATED);
  run(mission);
  if (!mission->silence()) {
    mission->isNew = true;
    activateSignal.dispatch(mission);
  }
  save();
}

void MissionsModel::run(MissionItem* mission) {
  active.emplace_back(share(mission));
  MissionListSorter::sort(active);
  mission->addEventListener(MissionEvent::MISSION_ITEM_COMPLETED, {this, &MissionsModel::onCompleted});
  // A step counted here often follows from an item that was written at once, such as a signed delivery: a crash must
  // not keep the item and lose the step, which a guide would then wait for again.
  mission->addEventListener(MissionEvent::MISSION_ITEM_PROGRESSED, {this, &MissionsModel::saveWithThisEvent});
  // Comes last because the mission may complete during this call. onCompleted() must then be
  // listening and find it in the active list, or it would be added there after its completion and
  // stay.
  mission->activate();
}

void MissionsModel::onCompleted(const MissionEvent& event) {
  MissionItem* mission = event.item.get();
  // The move between the lists precedes the signal and the check, so listeners find the mission
  // complete and hasTypeActivated() no longer counts it. The event's reference keeps it alive
  // meanwhile.
  completed.emplace_back(share(mission));
  std::erase(active, mission);
  if (!mission->silence()) completeSignal.dispatch(mission);
  checkTypePending(mission->type());
  saveWithThisEvent();
}

MissionList MissionsModel::activatedList() const {
  MissionList listed = active;
  std::erase_if(listed, [](const auto& mission) { return mission->silence(); });
  return listed;
}

bool MissionsModel::isMissionActive(int mid) const { return holds(active, mid); }

bool MissionsModel::isMissionComplete(int mid) const {
  // No mission is built before start(), so the saved states give the answer.
  if (_isStarted) return holds(completed, mid);
  const auto state = std::ranges::find(states, mid, &MissionState::mid);
  return state != states.end() && state->status == MissionStatus::COMPLETED;
}

bool MissionsModel::hasTypeActivated(std::string_view type) const {
  return std::ranges::any_of(active, [type](const Ref<MissionItem>& mission) { return mission->type() == type; });
}

void MissionsModel::removeIsNewTag() {
  // The list is a copy, but its references lead to the same missions, so the flags change on the
  // active ones.
  for (const auto& mission : activatedList()) mission->isNew = false;
  save();
}

}  // namespace velmora
