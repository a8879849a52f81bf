// All missions, the tutorial's guides among them: it decides which are active, announces them and saves their state.
#pragma once

#include <set>

#include "base/signals/Signal.h"
#include "missions/MissionItem.h"
#include "missions/PendingMissionsCollection.h"
#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

class HouseModel;
class PlayerModel;

class MissionItemSignal final : public SignalOf<MissionItemSignal> {
 public:
  using SignalOf::SignalOf;

  /// A listener may complete another mission; those after it still hear of this one.
  void dispatch(MissionItem* mission) {
    const Ref<MissionItem> outer = std::exchange(_item, share(mission));
    callListeners();
    _item = outer;
  }
  MissionItem& item() const { return *_item; }

 private:
  Ref<MissionItem> _item;
};

class MissionsModel final : public BaseMonitorModel {
 public:
  explicit MissionsModel(IInjector* injector);

  // Neither tells of a silent mission.
  MissionItemSignal activateSignal{this};
  MissionItemSignal completeSignal{this};

  std::string_view key() const override { return "missions"; }
  /// These two only keep what they are given, for `start`.
  void fill(const Json& section) override;
  void fillConfig(std::vector<MissionDefinition> missions);
  Json encode() const override;

  /// Builds the missions and activates those that are due. Only the first call counts.
  void start(HouseModel& home, PlayerModel& player);
  bool isStarted() const { return _isStarted; }
  /// Starts over from another saved section.
  void reset(const Json& section);

  /// In the order of the list: all that are active, and those of them that the player sees.
  const MissionList& allActivedList() const { return active; }
  MissionList activatedList() const;
  const MissionList& completedList() const { return completed; }
  bool isMissionActive(int mid) const;
  bool isMissionComplete(int mid) const;
  bool hasTypeActivated(std::string_view type) const;

  void removeIsNewTag();

 private:
  void build();
  void initializeQuests();
  void checkActivateNewMission();
  void checkTypePending(std::string_view type);
  void waitForRules(MissionItem* mission);
  void activateItem(MissionItem* mission);
  void run(MissionItem* mission);
  void onRulesPassed(const MissionEvent& event);
  void onCompleted(const MissionEvent& event);
  void clear();

  Weak<IInjector> injector;
  Weak<HouseModel> house;
  std::vector<MissionDefinition> definitions;
  std::vector<MissionState> states;
  bool _isStarted = false;

  MissionList active;
  MissionList completed;
  PendingMissionsCollection pending;
  /// Common missions, which each listen to their own rules.
  MissionList waiting;
  std::set<std::string, std::less<>> restoredTypes;
};

}  // namespace velmora
