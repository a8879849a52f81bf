// Walls are not configured: they follow from the edges of the open rooms. An edge is split where the room beyond it
// changes, and left open at a door. The game lays its walls by these rules as rooms open, and the check of a save
// holds the walls that it finds to the same, so both see the same house.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/wire/Line.h"

namespace velmora::walls {

/// In the order in which a room's edges are laid.
inline constexpr std::array ROOM_SIDES{Direction::EAST, Direction::SOUTH, Direction::WEST, Direction::NORTH};

/// Where the configuration puts the door of each side: a key for its offset along the edge, and that key with "Width"
/// for its width.
struct DoorKey {
  Direction side;
  std::string_view key;
};
inline constexpr std::array<DoorKey, 4> DOOR_KEYS{{{Direction::EAST, "eastDoor"},
                                                   {Direction::SOUTH, "southDoor"},
                                                   {Direction::WEST, "westDoor"},
                                                   {Direction::NORTH, "northDoor"}}};

/// One room of the floor plan, in cells: its rectangle, its four edges and the doors in them.
struct RoomShape {
  std::string id;
  int x = 0;
  int y = 0;
  int xSize = 0;
  int ySize = 0;
  std::array<std::optional<Line>, 4> doors;

  Line edge(Direction side) const;
  const std::optional<Line>& door(Direction side) const { return doors.at(static_cast<std::size_t>(side)); }
  /// Puts the door of that side `offset` cells along its edge, `width` cells wide.
  void setDoor(Direction side, int offset, int width);
  bool holds(CellPoint cell) const { return x <= cell.x && cell.x < x + xSize && y <= cell.y && cell.y < y + ySize; }

  bool operator==(const RoomShape&) const = default;
};

/// A room of a house as its walls see it.
struct PlannedRoom {
  const RoomShape* shape = nullptr;
  bool open = false;
  /// The room's place in the order of building, from 1.
  int buildIndex = 0;
};
/// Every room of a house, in the order of the configuration.
using Plan = std::vector<PlannedRoom>;

/// A wall that the rooms make.
struct LaidWall {
  Line line;
  /// The open room on the viewer's side of the wall, which its face looks into; empty for a back wall.
  std::string roomId;
};

/// What laying one edge of a room does to the walls that stand.
struct EdgeLaying {
  /// The places in the given walls of those that give way: every one that overlaps the edge.
  std::vector<std::size_t> taken;
  /// The plain walls laid in their place.
  std::vector<LaidWall> laid;
};

/// Lays one edge of the room at that place in the plan, beside walls on the given lines.
EdgeLaying layEdge(const Plan& plan, std::size_t room, Direction side, std::span<const Line> walls);

/// The walls of all open rooms, laid in the order in which they were built.
std::vector<LaidWall> replay(const Plan& plan);

}  // namespace velmora::walls
