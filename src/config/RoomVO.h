// One room of the floor plan, in cells, as the configuration gives it: its rectangle, its four edges and the doors in
// them.
#pragma once

#include <string>

#include "platform/wire/WallPlan.h"

namespace velmora {

class ConfigNode;

class RoomVO {
 public:
  /// The entry's key is the room id.
  explicit RoomVO(const ConfigNode& entry);

  const std::string& id() const { return _shape.id; }
  std::string name() const;
  int x() const { return _shape.x; }
  int y() const { return _shape.y; }
  int xSize() const { return _shape.xSize; }
  int ySize() const { return _shape.ySize; }
  const walls::RoomShape& shape() const { return _shape; }

  Line edge(Direction side) const { return _shape.edge(side); }
  const std::optional<Line>& door(Direction side) const { return _shape.door(side); }
  bool isInRoom(int cellX, int cellY) const { return _shape.holds({cellX, cellY}); }

 private:
  walls::RoomShape _shape;
};

}  // namespace velmora
