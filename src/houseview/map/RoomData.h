// The state of one room of a house.
#pragma once

#include <cstdint>
#include <string>

#include "base/signals/Signal.h"
#include "config/RoomVO.h"
#include "platform/core/Json.h"
#include "platform/iso/IsoGeometry.h"

namespace velmora {

enum class RoomStatus {
  /// Owned and open.
  ENABLE = 0,
  LOCKED = 1,
  IS_BUILDING = 2,
  /// May be built now.
  UNLOCKED = 3,
};

class RoomData final : public Object {
 public:
  explicit RoomData(const RoomVO& vo) : vo(vo) {}

  const std::string& id() const { return vo.id(); }
  IsoPoint centre() const;
  bool isInRoom(CellPoint cell) const { return vo.isInRoom(cell.x, cell.y); }

  /// Keys that the record lacks, and a status outside the statuses, leave their fields alone.
  void merge(const Json& record);
  Json encode() const;

  void startBuild();
  void completeBuilding();
  void unlock() { status = RoomStatus::UNLOCKED; }
  void lock() { status = RoomStatus::LOCKED; }
  std::int64_t buildSecondsLeft() const;
  bool checkBuildingComplete() const { return buildSecondsLeft() <= 0; }

  const RoomVO& vo;
  RoomStatus status = RoomStatus::LOCKED;
  /// Only saved; the floor that shows is the room's floor item.
  std::string tileName;
  /// When building started.
  std::int64_t createTime = 0;
  /// The room's place in the order of building, from 1, which sets its price and time.
  int buildIndex = 0;
};

class RoomSignal final : public SignalOf<RoomSignal> {
 public:
  using SignalOf::SignalOf;

  void dispatch(RoomData* room) {
    _roomData = share(room);
    callListeners();
  }

  RoomData& roomData() const { return *_roomData; }

 private:
  Ref<RoomData> _roomData;
};

}  // namespace velmora
