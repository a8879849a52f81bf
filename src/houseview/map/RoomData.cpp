/*
 * Carries a room's state to and from its saved record and times its building. `merge` and `encode`
 * share `recordOf`, so both agree on the fields.
 */
#include "houseview/map/RoomData.h"

#include "config/Config.h"
#include "houseview/map/RoomManager.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "platform/wire/SavedRecords.h"
#include "shell/Game.h"

namespace velmora {

IsoPoint RoomData::centre() const {
  // Dividing by 2.0 keeps half cells: a room at x 8, 5 cells wide, has its centre at 10.5 cells.
  return {(vo.x() + vo.xSize() / 2.0) * CELL_SIZE, (vo.y() + vo.ySize() / 2.0) * CELL_SIZE, 0};
}

namespace {

using saved::RoomRecord;

// `merge` accepts statuses up to UNLOCKED, so that has to stay the record's last one.
static_assert(RoomRecord::LAST_STATUS == static_cast<int>(RoomStatus::UNLOCKED));

RoomRecord recordOf(const RoomData& room) {
  return {.status = static_cast<int>(room.status),
          .tile = room.tileName.empty() ? Json() : Json(room.tileName),
          .createTime = room.createTime,
          .buildIndex = room.buildIndex};
}

}  // namespace

void RoomData::merge(const Json& source) {
  // Starting from the present values is what lets missing keys leave their fields alone.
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
  // Of 600 seconds, 400 are left after 200; after 700 the result is -100, which counts as
  // complete.
  return Config::ROOM().getRoomOpenTime(buildIndex) - (Game::now() - createTime);
}

}  // namespace velmora
