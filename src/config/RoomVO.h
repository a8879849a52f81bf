// One room of the floor plan, in cells: its rectangle, its four edges and the doors in them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "config/Line.h"

namespace velmora {

class ConfigNode;

class RoomVO {
 public:
  /// The entry's key is the room id.
  explicit RoomVO(const ConfigNode& entry);

  const std::string& id() const { return _id; }
  std::string name() const;
  int x() const { return _x; }
  int y() const { return _y; }
  int xSize() const { return _xSize; }
  int ySize() const { return _ySize; }

  Line edge(Direction side) const;
  const std::optional<Line>& door(Direction side) const { return doors.at(static_cast<std::size_t>(side)); }
  bool isInRoom(int cellX, int cellY) const {
    return _x <= cellX && cellX < _x + _xSize && _y <= cellY && cellY < _y + _ySize;
  }

 private:
  std::optional<Line> readDoor(const ConfigNode& entry, Direction side, const std::string& key) const;

  std::string _id;
  int _x, _y, _xSize, _ySize;
  std::array<std::optional<Line>, 4> doors;
};

}  // namespace velmora
