// The residents of a house: those that each room owns, with their names, and the one that walks in it.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "base/signals/ValueChangedSignal.h"
#include "config/NPCData.h"
#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

class NPCModelBase : public BaseMonitorModel {
 public:
  void fill(const Json& section) override;
  Json encode() const override;

  /// One for each room that has one.
  std::vector<NPCData*> getActiveNPCs() const;
  /// Null when the room has none.
  NPCData* getActivedNPCData(const std::string& roomId) const;
  std::span<const Ref<NPCData>> getOwnNPCs(const std::string& roomId) const;

 protected:
  struct Room {
    std::vector<Ref<NPCData>> residents;
    std::string activeId;
  };

  /// The object that stands for a recorded resident; null to skip it.
  virtual Ref<NPCData> residentFor(const std::string& roomId, const std::string& id) const = 0;
  NPCData* findResident(const std::string& roomId, const std::string& id) const;

  std::map<std::string, Room> rooms;
};

/// The player's residents are the configuration's own objects, so everybody sees the names given to them.
class NPCModel final : public NPCModelBase {
 public:
  /// Its value is the room's id.
  ValueChangedSignal<> activeNPCChanged{this};

  std::string_view key() const override { return "residents"; }
  void reset(const Json& section);

  void changeActivedNPC(const std::string& roomId, const std::string& id);
  void changeNPCName(const std::string& roomId, const std::string& id, const std::string& name);
  /// Gives a new room its residents, and answers the one that is active; null for a room without any.
  NPCData* initRoomNPC(const std::string& roomId);

 private:
  Ref<NPCData> residentFor(const std::string& roomId, const std::string& id) const override;
};

/// A visited friend's residents: copies, never saved. `fill` throws on a record that does not fit the configuration.
class FriendNPCModel final : public NPCModelBase {
 public:
  std::string_view key() const override { return {}; }
  void fill(const Json& section) override;
  Json encode() const override { return Json::object(); }

 private:
  Ref<NPCData> residentFor(const std::string& roomId, const std::string& id) const override;
  void save() override {}
};

}  // namespace velmora
