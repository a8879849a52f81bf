// The player's own house: the rules by which its rooms unlock, are built and open.
#pragma once

#include "base/tick/ITick.h"
#include "houseview/map/HouseModelBase.h"

namespace velmora {

class HouseModel final : public HouseModelBase, public ITick {
 public:
  /// After any change of the rooms.
  Signal saveSignal{this};
  Signal roomLockStatusChanged{this};
  RoomSignal buildingCompleteSignal{this};

  /// Opens every room whose time is up. It runs only while the game is in the foreground.
  void tick(std::chrono::milliseconds elapsed) override;
  // These three do nothing for an unknown id.
  void startBuildRoom(std::string_view roomId);
  void instantOpenRoom(std::string_view roomId);
  void setRoomTile(std::string_view roomId, std::string gid);

  /// When the level allows another room, unlocks every room next to an open one.
  void checkUnlockRooms(int level);
  /// When it allows no more, locks them again.
  void lockRooms(int level);

  Json encode() const;
  std::vector<std::string> opendRoomsId() const;

 private:
  bool allowsAnotherRoom(int level) const;
  bool hasOpenNeighbour(const RoomData& room) const;
  template <class Test>
  void changeLocks(RoomStatus from, void (RoomData::*change)(), const Test& applies);
};

}  // namespace velmora
