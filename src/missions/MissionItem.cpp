/*
 * Builds one mission from its definition, restores and saves its progress, and leads it from
 * pending through active to completed. fillConfig() has to come first, because initialize() fits
 * the saved progress to the conditions made there. checkActivation() builds the rule group on
 * demand, and activate() starts the guide and the monitor. A finished monitor and a skip both end
 * in updateStatus(), which stops the watching and then emits the completion.
 */
#include "missions/MissionItem.h"

#include <fmt/format.h>

#include "base/framework/IInjector.h"
#include "base/lang/Lang.h"
#include "base/tracer/Tracer.h"
#include "missions/activation/AndLogicRuleGroup.h"
#include "missions/guides/MissionGuideFactory.h"
#include "missions/monitors/MissionMonitor.h"
#include "platform/core/Text.h"
#include "shell/native/GAUtil.h"

namespace velmora {
namespace {

constexpr std::pair<std::string_view, MissionPrizeType> PRIZE_TYPES[] = {
    {"coin", MissionPrizeType::COIN},
    {"cash", MissionPrizeType::CASH},
    {"experience", MissionPrizeType::EXPERIENCE},
};

/// Guides have no texts of their own, so a missing one is not worth a report.
std::string textOf(std::string_view group, int mid) {
  const std::string key = std::to_string(mid);
  return Lang::hasWord(group, key) ? Lang::getWord(group, key) : "";
}

}  // namespace

MissionEvent::MissionEvent(EventType<MissionEvent> type, MissionItem* item) : Event(type), item(share(item)) {}

MissionItem::MissionItem(IInjector* injector) : injector(injector) {}

void MissionItem::fillConfig(const MissionDefinition& definition) {
  _mid = definition.mid;
  attributes = definition.attributes;
  rules = definition.rules;
  _title = textOf("mission_title", _mid);

  auto texts = split(textOf("mission_desc", _mid), "#");
  // Pads or cuts the texts to one for the mission and one per condition: "Tidy up#Sofa" with two
  // conditions gives the description "Tidy up", then "Sofa" and an empty text.
  texts.resize(definition.conditions.size() + 1);
  _description = texts.front();
  for (const auto& condition : definition.conditions) {
    _conditions.push_back(make<MissionCondition>(condition, room(), texts[_conditions.size() + 1]));
  }
  if (!silence()) readPrizes(definition);
}

void MissionItem::readPrizes(const MissionDefinition& definition) {
  for (const auto& prize : definition.prizes) {
    for (const auto& [name, type] : PRIZE_TYPES) {
      if (const auto found = prize.find(std::string(name)); found != prize.end())
        _prizes.push_back({type, found->second});
    }
  }
}

void MissionItem::initialize(const MissionState& state) {
  updateStatus(state.status);
  auto progress = state.progress.value_or(std::vector<int>());
  // Saved progress of [3, -1] for three conditions becomes 3, 0, 0; surplus entries are dropped.
  progress.resize(_conditions.size());
  for (std::size_t index = 0; index < progress.size(); ++index)
    _conditions[index]->value = std::max(progress[index], 0);
  isNew = state.isNew.value_or(false);
  _isSkip = state.isSkip.value_or(false);
}

MissionState MissionItem::encode() const {
  // A completed mission leaves out its progress and isNew, which initialize() reads back as zeros
  // and false.
  if (isCompleted()) return {.mid = _mid, .status = status, .isSkip = _isSkip};
  std::vector<int> progress;
  for (const auto& condition : _conditions) progress.push_back(condition->value);
  return {.mid = _mid, .status = status, .progress = std::move(progress), .isNew = isNew};
}

bool MissionItem::checkActivation() {
  if (!ruleGroup) {
    ruleGroup = make<AndLogicRuleGroup>();
    ruleGroup->fill(rules, *injector);
    if (ruleGroup->canPass()) ruleGroup->passed.addOnce({this, &MissionItem::announceRulesPassed});
  }
  // Rules that passed inside fill() did so before the listener above was added, so this call
  // announces them.
  if (ruleGroup->isPass()) announceRulesPassed();
  return ruleGroup->isPass();
}

void MissionItem::activate() {
  if (monitor) return;
  guide = MissionGuideFactory::create();
  guide->start(*this);
  monitor = make<MissionMonitor>();
  monitor->completed.addOnce({this, &MissionItem::onMonitorCompleted});
  monitor->progressed.add({this, &MissionItem::announceProgress});
  // Comes last because the monitor may complete at once: its listeners must be in place, and
  // stopWatching() needs both guide and monitor set.
  monitor->start(*this, *injector);
}

void MissionItem::onMonitorCompleted() {
  Tracer::add("MissionCompleted", fmt::format("{}:{}", _mid, _title));
  updateStatus(MissionStatus::COMPLETED);
}

void MissionItem::updateStatus(MissionStatus value) {
  // Stored before the event goes out, so listeners already see the new status. Setting the same
  // status again emits nothing.
  const MissionStatus old = std::exchange(status, value);
  if (old == value) return;
  if (old == MissionStatus::ACTIVATED) stopWatching();
  if (isCompleted()) emit(MissionEvent::MISSION_ITEM_COMPLETED, this);
}

void MissionItem::stopWatching() {
  // The monitor stays set after its disposal, so activate() does not start a finished mission
  // again.
  if (!monitor) return;
  guide->dispose();
  try {
    monitor->dispose();
  } catch (const std::exception&) {
    // A monitor that fails to close must not keep updateStatus() from emitting the completion.
    GAUtil::logError("complete monitor", "complete monitor");
  }
}

void MissionItem::skipMission() {
  // Set first, so that a save made during the completion already records the skip.
  _isSkip = true;
  updateStatus(MissionStatus::COMPLETED);
}

void MissionItem::dispose() {
  removeAllListeners();
  stopWatching();
  if (ruleGroup) ruleGroup->dispose();
}

}  // namespace velmora
