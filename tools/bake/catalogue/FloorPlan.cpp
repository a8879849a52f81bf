/*
 * Reads the rooms of the house, checks that they fit together on the map and writes them out as
 * JSON. The constructor reads all rooms before it checks the first, because a room is compared
 * with the others for overlaps and shared edges. Room positions are map cells, while doorways stay
 * relative to their room's corner from the statement to the output.
 */
#include "catalogue/FloorPlan.h"

#include "catalogue/Catalogue.h"

namespace velmora::bake {
namespace {

/// Walls are drawn in pieces of this many cells.
constexpr int GRID = 4;
constexpr int SMALLEST_SIDE = 8, MOST_RESIDENTS = 2, MOST_INHABITED_ROOMS = 8;
/// The cells that lie on the map's background.
constexpr Stretch LAWN_X{0, 172}, LAWN_Y{0, 128};

// Zero is a multiple of 4 too, hence the separate test of the length. A negative start such as -4
// passes here and is left to the bounds checks.
bool onGrid(Stretch stretch) { return stretch.start % GRID == 0 && stretch.length % GRID == 0 && stretch.length > 0; }

// The option holds start and length: "4,8" is a doorway over cells 4 to 11 of the wall. No option
// means no doorway.
std::optional<Stretch> readDoor(const Statement& statement, std::string_view side) {
  const auto text = statement.option(side);
  if (!text) return std::nullopt;
  const auto numbers = statement.integers(*text, 2);
  return Stretch{numbers[0], numbers[1]};
}

Room readRoom(const Statement& statement) {
  statement.expectCommand("room");
  statement.allowOptions({"north", "west", "residents"});
  const auto corner = statement.integers(statement.word(4, "the corner"), 2);
  const auto size = statement.integers(statement.word(5, "the size"), 2);
  return {.origin = statement.origin,
          .id = statement.words[1],
          .names = namesIn(statement, 2),
          .x = {corner[0], size[0]},
          .y = {corner[1], size[1]},
          .northDoor = readDoor(statement, "north"),
          .westDoor = readDoor(statement, "west"),
          .residents = statement.list("residents")};
}

}  // namespace

FloorPlan::FloorPlan(const std::vector<Statement>& statements) {
  int inhabited = 0;
  for (const Statement& statement : statements) {
    _rooms.push_back(readRoom(statement));
    // The count goes up only for a room with residents, because && skips the increment otherwise;
    // the ninth such room is refused.
    if (!_rooms.back().residents.empty() && ++inhabited > MOST_INHABITED_ROOMS)
      statement.refuse("at most eight rooms can have residents");
  }
  for (const Room& room : _rooms) check(room);
}

void FloorPlan::check(const Room& room) const {
  const Origin& origin = room.origin;
  if (!onGrid(room.x) || !onGrid(room.y)) origin.refuse("the room is off the 4-cell grid");
  if (std::min(room.x.length, room.y.length) < SMALLEST_SIDE) origin.refuse("a room is at least 8 cells each way");
  if (!LAWN_X.contains(room.x) || !LAWN_Y.contains(room.y)) origin.refuse("the room is off the lawn");
  if (std::ssize(room.residents) > MOST_RESIDENTS) origin.refuse("a room has at most two residents");
  // A stretch excludes its end, so rooms at x 0,16 and 16,8 touch without overlapping.
  for (const Room& other : _rooms)
    if (&other != &room && room.x.overlaps(other.x) && room.y.overlaps(other.y))
      origin.refuse(fmt::format("overlaps {}", other.id));

  for (const Axis axis : {Axis::X, Axis::Y}) {
    // The first match is enough: once it spans exactly the same cells as this room, a second room
    // ending at that edge would overlap it and be refused as well.
    const auto behind = std::ranges::find_if(_rooms, [&](const Room& other) { return other.liesBehind(room, axis); });
    // The game cuts only one doorway into an edge, and cuts it as soon as any room along that edge is open.
    if (behind != _rooms.end() && behind->along(axis) != room.along(axis))
      origin.refuse(fmt::format("shares only a part of an edge with {}", behind->id));
    const auto door = room.door(axis);
    if (!door) continue;
    // The wall starts at 0 here because the doorway is measured from the corner: in a wall of 16
    // cells "12,4" fits and "12,8" does not.
    if (!onGrid(*door) || !Stretch{0, room.along(axis).length}.contains(*door))
      origin.refuse("a doorway is off the 4-cell grid or off its wall");
    if (behind == _rooms.end()) origin.refuse("a doorway leads to no room");
  }
}

const Room& FloorPlan::find(std::string_view id, const Origin& asker) const {
  const auto room = std::ranges::find(_rooms, id, &Room::id);
  if (room == _rooms.end()) asker.refuse(fmt::format("unknown room \"{}\"", id));
  return *room;
}

Json FloorPlan::maps() const {
  Json rooms = Json::object();
  for (const Room& room : _rooms) {
    Json entry{{"x", room.x.start}, {"y", room.y.start}, {"xSize", room.x.length}, {"ySize", room.y.length}};
    if (const auto door = room.northDoor) entry.update({{"northDoor", door->start}, {"northDoorWidth", door->length}});
    if (const auto door = room.westDoor) entry.update({{"westDoor", door->start}, {"westDoorWidth", door->length}});
    rooms[room.id] = std::move(entry);
  }
  return {{HOUSE_ID, std::move(rooms)}};
}

// Rooms without residents are left out. The prices are zeros, one for each resident, so both lists
// have the same length.
Json FloorPlan::residents() const {
  Json rooms = Json::object();
  for (const Room& room : _rooms)
    if (!room.residents.empty())
      rooms[room.id] = {{"images", room.residents}, {"prices", std::vector<int>(room.residents.size())}};
  return {{HOUSE_ID, std::move(rooms)}};
}

}  // namespace velmora::bake
