/*
 * Builds a room's shape from its configuration entry and looks up its display name by the room id.
 */
#include "config/RoomVO.h"

#include "base/lang/Lang.h"
#include "config/ConfigNode.h"

namespace velmora {

RoomVO::RoomVO(const ConfigNode& entry)
    : _shape{.id = entry.key(),
             .x = entry["x"].integer(),
             .y = entry["y"].integer(),
             .xSize = entry["xSize"].integer(),
             .ySize = entry["ySize"].integer()} {
  for (const auto& [side, key] : walls::DOOR_KEYS) {
    const std::string offset(key);
    // A side without its offset key gets no door. Where the key is present, the width is read from
    // the same key with "Width" appended.
    if (entry.optional(offset).exists())
      _shape.setDoor(side, entry[offset].integer(), entry[offset + "Width"].integer());
  }
}

std::string RoomVO::name() const { return Lang::getWord("roomName", _shape.id); }

}  // namespace velmora
