// One mission: pending until its rules pass, active while its monitors count, and then completed for good.
#pragma once

#include "missions/MissionDefinition.h"
#include "platform/core/Event.h"
#include "platform/wire/SavedRecords.h"

namespace velmora {

class AndLogicRuleGroup;
class IInjector;
class IMissionGuide;
class MissionItem;
class MissionMonitor;

using saved::MissionState;
using saved::MissionStatus;

class MissionEvent final : public Event {
 public:
  static constexpr EventType<MissionEvent> MISSION_ITEM_RULES_PASSED{"missionItemRulesPassed"};
  static constexpr EventType<MissionEvent> MISSION_ITEM_COMPLETED{"missionItemCompleted"};
  static constexpr EventType<MissionEvent> MISSION_ITEM_PROGRESSED{"missionItemProgressed"};

  MissionEvent(EventType<MissionEvent> type, MissionItem* item);

  const Ref<MissionItem> item;
};

class MissionItem final : public EventDispatcher {
 public:
  /// The injector builds its rules and monitors.
  explicit MissionItem(IInjector* injector);

  void fillConfig(const MissionDefinition& definition);
  void initialize(const MissionState& state);
  MissionState encode() const;

  int mid() const { return _mid; }
  const std::string& type() const { return attributes.type; }
  int sort() const { return attributes.sort; }
  /// Empty for a mission that is about no room.
  const std::string& room() const { return attributes.room; }
  /// A silent mission has no prizes, and is neither listed nor announced.
  bool silence() const { return attributes.silence != 0; }
  bool canSkip() const { return attributes.skipcost != MissionAttributes::NO_SKIP; }
  int skipcost() const { return attributes.skipcost; }
  const std::string& title() const { return _title; }
  const std::string& description() const { return _description; }
  const MissionConditions& conditions() const { return _conditions; }
  int numConditions() const { return static_cast<int>(_conditions.size()); }
  const std::vector<MissionPrize>& prizes() const { return _prizes; }

  bool isActivated() const { return status == MissionStatus::ACTIVATED; }
  bool isCompleted() const { return status == MissionStatus::COMPLETED; }
  bool isSkip() const { return _isSkip; }
  /// From its activation until the player has seen it listed.
  bool isNew = false;

  /// Whether the rules have passed, which it also announces. From the first check on they keep listening, and it
  /// announces the moment at which they do.
  bool checkActivation();
  /// Starts the monitors; the mission may complete before this returns.
  void activate();
  void updateStatus(MissionStatus value);
  void skipMission();
  void dispose();

 private:
  void readPrizes(const MissionDefinition& definition);
  void announceRulesPassed() { emit(MissionEvent::MISSION_ITEM_RULES_PASSED, this); }
  void announceProgress() { emit(MissionEvent::MISSION_ITEM_PROGRESSED, this); }
  void onMonitorCompleted();
  void stopWatching();

  Weak<IInjector> injector;
  int _mid = 0;
  MissionAttributes attributes;
  std::vector<MissionRuleDefinition> rules;
  std::string _title;
  std::string _description;
  MissionConditions _conditions;
  std::vector<MissionPrize> _prizes;

  MissionStatus status = MissionStatus::DEACTIVATED;
  bool _isSkip = false;
  Ref<AndLogicRuleGroup> ruleGroup;
  Ref<IMissionGuide> guide;
  Ref<MissionMonitor> monitor;
};

}  // namespace velmora
