#include "config/RoomVO.h"

#include "base/lang/Lang.h"
#include "config/ConfigNode.h"

namespace velmora {

RoomVO::RoomVO(const ConfigNode& entry)
    : _id(entry.key()),
      _x(entry["x"].integer()),
      _y(entry["y"].integer()),
      _xSize(entry["xSize"].integer()),
      _ySize(entry["ySize"].integer()),
      doors{readDoor(entry, Direction::EAST, "eastDoor"), readDoor(entry, Direction::SOUTH, "southDoor"),
            readDoor(entry, Direction::WEST, "westDoor"), readDoor(entry, Direction::NORTH, "northDoor")} {}

std::string RoomVO::name() const { return Lang::getWord("roomName", _id); }

Line RoomVO::edge(Direction side) const {
  const int right = _x + _xSize;
  const int bottom = _y + _ySize;
  return {.start = {side == Direction::EAST ? right : _x, side == Direction::SOUTH ? bottom : _y},
          .end = {side == Direction::WEST ? _x : right, side == Direction::NORTH ? _y : bottom}};
}

std::optional<Line> RoomVO::readDoor(const ConfigNode& entry, Direction side, const std::string& key) const {
  if (!entry.optional(key).exists()) return std::nullopt;
  const Line wall = edge(side);
  const auto along = [&wall](int cells) {
    return wall.axis() == Line::Axis::X ? CellPoint{wall.start.x + cells, wall.start.y}
                                        : CellPoint{wall.start.x, wall.start.y + cells};
  };
  const int offset = entry[key].integer();
  return Line{.start = along(offset), .end = along(offset + entry[key + "Width"].integer())};
}

}  // namespace velmora
