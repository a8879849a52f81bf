// The saved model of the houses, of which the player has one.
#pragma once

#include "config/RoomsConfig.h"
#include "house/rooms/HouseModel.h"
#include "houseview/item/IMapItemsModel.h"
#include "shell/manager/BaseMonitorModel.h"

namespace velmora {

class WorldModel final : public BaseMonitorModel {
 public:
  static constexpr std::string_view DEFAULT_HOUSE = RoomsConfig::DEFAULT_HOUSE;

  WorldModel();

  std::string_view key() const override { return "houses"; }
  /// Without a record every room is locked.
  void fill(const Json& section) override;
  Json encode() const override;
  void reset(const Json& section);
  void saveData() { save(); }

  /// The same object for the whole run; its rooms are new after each `fill`.
  HouseModel& home() const { return *_home; }
  /// Null for any id but that of the home.
  HouseModel* getModelById(std::string_view houseId) const { return houseId == _home->id() ? _home.get() : nullptr; }
  HouseModel* getDefaultHouseModel() const { return getModelById(DEFAULT_HOUSE); }
  /// Repairs a save in which things stand in a room that is not open.
  void openRoomsThatHold(const MapItemList& placed);

 private:
  Ref<HouseModel> _home;
};

}  // namespace velmora
