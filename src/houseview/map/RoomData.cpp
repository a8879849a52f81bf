#include "houseview/map/RoomData.h"

#include "config/Config.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "shell/Game.h"

namespace velmora {

IsoPoint RoomData::centre() const {
  return {(vo.x() + vo.xSize() / 2.0) * CELL_SIZE, (vo.y() + vo.ySize() / 2.0) * CELL_SIZE, 0};
}

void RoomData::merge(const Json& record) {
  const int saved = json::toInt(json::at(record, "status"), -1);
  if (saved >= 0 && saved <= static_cast<int>(RoomStatus::UNLOCKED)) status = static_cast<RoomStatus>(saved);
  json::readInto(json::at(record, "tile"), tileName);
  json::readInto(json::at(record, "createTime"), createTime);
  json::readInto(json::at(record, "buildIndex"), buildIndex);
}

Json RoomData::encode() const {
  return {{"status", static_cast<int>(status)},
          {"tile", tileName.empty() ? Json() : Json(tileName)},
          {"createTime", createTime},
          {"buildIndex", buildIndex}};
}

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
