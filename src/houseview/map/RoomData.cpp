#include "houseview/map/RoomData.h"

#include "config/Config.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "shell/Game.h"

namespace velmora {

IsoPoint RoomData::centre() const {
  return {(vo.x() + vo.xSize() / 2.0) * CELL_SIZE, (vo.y() + vo.ySize() / 2.0) * CELL_SIZE, 0};
}

namespace {

/// A room as the save holds it. The status stays raw until it is checked, and an empty floor is written as null.
struct RoomRecord {
  Json status;
  Json tile;
  std::int64_t createTime = 0;
  int buildIndex = 0;

  void fields(auto&& field) {
    field("status", status);
    field("tile", tile);
    field("createTime", createTime);
    field("buildIndex", buildIndex);
  }
};

RoomRecord recordOf(const RoomData& room) {
  return {.status = static_cast<int>(room.status),
          .tile = room.tileName.empty() ? Json() : Json(room.tileName),
          .createTime = room.createTime,
          .buildIndex = room.buildIndex};
}

}  // namespace

void RoomData::merge(const Json& source) {
  RoomRecord record = recordOf(*this);
  json::readInto(source, record);
  const int saved = json::toInt(record.status, -1);
  if (saved >= 0 && saved <= static_cast<int>(RoomStatus::UNLOCKED)) status = static_cast<RoomStatus>(saved);
  json::readInto(record.tile, tileName);
  createTime = record.createTime;
  buildIndex = record.buildIndex;
}

Json RoomData::encode() const { return json::write(recordOf(*this)); }

void RoomData::startBuild() {
  createTime = Game::now();
  status = RoomStatus::IS_BUILDING;
}

void RoomData::completeBuilding() {
  status = RoomStatus::ENABLE;
  tileName = RoomManager::DEFAULT_TILE;
}

std::int64_t RoomData::buildSecondsLeft() const {
  return Config::ROOM().getRoomOpenTime(buildIndex) - (Game::now() - createTime);
}

}  // namespace velmora
