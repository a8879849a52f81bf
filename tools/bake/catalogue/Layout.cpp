/*
 * Furnishes one home from its statement and returns the player's data as JSON. A first pass opens
 * all listed rooms, and a second lays floors, raises walls, moves residents in and places things
 * room by room. The passes cannot be merged, because walls and doorways depend on which
 * neighbouring rooms are open. Everything placed goes through record, which numbers the entries,
 * while the home's value adds up on the way and is read at the end.
 */
#include "catalogue/Layout.h"

namespace velmora::bake {
namespace {

// Both enums are written to the JSON as their numbers, so the order of the enumerators is part of
// the output.
enum class Facing { East, South, West, North };
enum class RoomStatus { Open, Locked };

// A thing that hangs freely has 16 - 4 = 12 cells of height at most, which is also the catalogue's
// TALLEST_HANGING.
constexpr int LOWEST_HANGING = 4, WALL_HEIGHT = 16;
// These gids go into the records without a lookup, so renumbering the items in the catalogue needs
// a change here too.
const std::string DEFAULT_PAPER = "5001", BRICK = "5022", DEFAULT_FLOOR = "5023";

// The stretches are map cells, not cells of the room, so things from different rooms can be
// compared directly.
struct Placed {
  const Product* product;
  Stretch x, y;
  int z = 0;

  int top() const { return z + product->size.z; }
  bool sharesCells(const Placed& other) const { return x.overlaps(other.x) && y.overlaps(other.y); }
  // Looks at the cells alone; whether the heights match is up to the caller.
  bool carries(const Placed& other) const {
    return product->carrier && other.product->small && x.contains(other.x) && y.contains(other.y);
  }
  /// Touching counts, as it does in the game.
  bool collides(const Placed& other) const {
    if (product->flat || other.product->flat || !sharesCells(other)) return false;
    // A small thing exactly on its carrier's top touches it, which the next line would count as a
    // collision, so this pair is let through first.
    if ((carries(other) && other.z == top()) || (other.carries(*this) && z == other.top())) return false;
    // Both comparisons include equality: over a thing from 0 to 4, another at height 4 collides
    // and one at 5 does not.
    return z <= other.top() && other.z <= top();
  }
};

Facing readFacing(const Statement& statement) {
  const std::map<std::string, Facing> names{
      {"east", Facing::East}, {"south", Facing::South}, {"west", Facing::West}, {"north", Facing::North}};
  // The facing is an optional fourth word, after the command, the item and the cell.
  if (statement.words.size() < 4) return Facing::South;
  if (!names.contains(statement.words[3])) statement.refuse("a thing faces east, south, west or north");
  return names.at(statement.words[3]);
}

// A quarter turn swaps the sides: a product of 2 by 1 cells covers 1 by 2 when it faces east or
// west. The height starts at 0 and is set by the caller.
Placed footprint(const Product& product, int x, int y, Facing facing) {
  const bool swapped = facing == Facing::East || facing == Facing::West;
  return {&product, {x, swapped ? product.size.y : product.size.x}, {y, swapped ? product.size.x : product.size.y}};
}

class Furnisher {
 public:
  Furnisher(const Statement& statement, const FloorPlan& floorPlan, const Catalogue& items)
      : home(statement), plan(floorPlan), catalogue(items) {}

  Json userData() {
    home.allowOptions({"level", "coin", "cash"});
    for (const Statement& statement : home.body) open(statement);
    if (openRooms.empty()) home.refuse("a home needs an open room");
    for (const Statement& statement : home.body) furnishRoom(statement);
    // This must come after the furnishing, since user() reads the finished homeValue.
    return {{"user", user()}, {"houses", houses()}, {"items", records}, {"residents", residents}};
  }

 private:
  void open(const Statement& statement) {
    statement.expectCommand("room");
    statement.allowOptions({"floor", "paper", "resident"});
    const Room* room = &plan.find(statement.word(1, "the room"), statement.origin);
    if (std::ranges::count(openRooms, room) > 0) statement.refuse("the room is listed twice");
    // The address is kept, as rooms are later told apart by it; the plan must therefore outlive
    // the furnisher.
    openRooms.push_back(room);
  }

  void furnishRoom(const Statement& statement) {
    const Room& room = plan.find(statement.words[1], statement.origin);
    // A default covering adds nothing to the home's value; covering counts just what the statement
    // names.
    record(covering(statement, "floor", &Product::isFloor).value_or(DEFAULT_FLOOR), {}, Facing::South, room.id);
    const std::string paper = covering(statement, "paper", &Product::isWallpaper).value_or(DEFAULT_PAPER);
    raiseWalls(room, paper);
    moveIn(room, statement);
    for (const Statement& thing : statement.body) {
      thing.allowOptions({});
      // Any word other than "hang" goes to put, which refuses it unless it is "put".
      thing.command() == "hang" ? hang(room, thing) : put(room, thing);
    }
  }

  // The member function passed as fits decides whether the item suits the key, so a wallpaper
  // given as floor is refused.
  std::optional<std::string> covering(const Statement& statement, std::string_view key, bool (Product::*fits)() const) {
    const auto reference = statement.option(key);
    if (!reference) return std::nullopt;
    const auto [product, variant] = catalogue.find(*reference, statement.origin);
    if (!(product.*fits)()) statement.refuse(fmt::format("\"{}\" is no {}", *reference, key));
    homeValue += product.homeValue();
    return variant.gid;
  }

  /// The pieces of a room's back wall, measured from its corner. A doorway is walled up until both rooms are open.
  std::vector<Stretch> backWalls(const Room& room, Axis axis) const {
    const int length = room.along(axis).length;
    const auto door = room.door(axis);
    if (!door || std::ranges::none_of(openRooms, [&](const Room* other) { return other->liesBehind(room, axis); }))
      return {{0, length}};
    // In a wall of 16 cells the doorway 4,4 leaves the pieces 0,4 and 8,8. A doorway at either end
    // of the wall leaves an empty piece, which is dropped.
    std::vector<Stretch> pieces{{0, door->start}, {door->end(), length - door->end()}};
    std::erase_if(pieces, [](Stretch piece) { return piece.length == 0; });
    return pieces;
  }

  /// Both back walls come first: the game joins walls in list order, and an earlier front wall would undo their corner.
  void raiseWalls(const Room& room, const std::string& paper) {
    // The wall runs along one axis at a fixed line on the other. The last field is 1 for papered
    // and 0 for brick: a papered wall of 16 cells from the map's corner along x is "0|0|16|0|1".
    // Brick belongs to no room, so its roomId is null.
    const auto raise = [&](Axis axis, Stretch along, int line, const std::string& gid, bool papered) {
      const Cells from = axis == Axis::X ? Cells{along.start, line} : Cells{line, along.start};
      const Cells to = axis == Axis::X ? Cells{along.end(), line} : Cells{line, along.end()};
      record(gid, from, Facing::South, papered ? Json(room.id) : Json())["wallData"] =
          fmt::format("{}|{}|{}|{}|{:d}", from.x, from.y, to.x, to.y, papered);
    };
    for (const Axis axis : {Axis::X, Axis::Y}) {
      for (const Stretch piece : backWalls(room, axis))
        raise(axis, {room.along(axis).start + piece.start, piece.length}, room.across(axis).start, paper, true);
    }
    for (const Axis axis : {Axis::X, Axis::Y}) {
      // Where an open room adjoins in front, that room's own back wall stands on this line, so no
      // brick is raised there.
      if (std::ranges::none_of(openRooms, [&](const Room* other) { return room.liesBehind(*other, axis); }))
        raise(axis, room.along(axis), room.across(axis).end(), BRICK, false);
    }
  }

  /// No names are saved, so that each player reads the residents' own names in their language.
  void moveIn(const Room& room, const Statement& statement) {
    const auto chosen = statement.option("resident");
    // This comes before the early return so that naming a resident for a room without any is
    // refused too.
    if (chosen && std::ranges::count(room.residents, *chosen) == 0)
      statement.refuse(fmt::format("\"{}\" does not live in this room", *chosen));
    if (room.residents.empty()) return;
    for (const std::string& id : room.residents) residents[room.id]["images"][id] = nullptr;
    // One resident is shown at the start: the chosen one, or else the first in the room's list.
    residents[room.id]["imageOn"] = Json::array({chosen.value_or(room.residents.front())});
  }

  void put(const Room& room, const Statement& statement) {
    statement.expectCommand("put");
    const auto [product, variant] = catalogue.find(statement.word(1, "the item"), statement.origin);
    if (product.hangs || product.isFloor() || product.isWallpaper() || product.isPart())
      statement.refuse("this cannot be put on the floor");
    const auto cell = statement.integers(statement.word(2, "the cell"), 2);
    const Facing facing = readFacing(statement);
    if (facing != Facing::South && !product.turns) statement.refuse("this cannot be turned");
    Placed thing = footprint(product, room.x.start + cell[0], room.y.start + cell[1], facing);
    // Only things already placed are considered, so a carrier must be listed before what stands on
    // it. On a table 4 cells high the thing gets z 4.
    for (const Placed& other : placed)
      if (other.carries(thing)) thing.z = other.top();
    place(room, thing, variant, facing, statement);
  }

  void hang(const Room& room, const Statement& statement) {
    const auto [product, variant] = catalogue.find(statement.word(1, "the item"), statement.origin);
    if (!product.hangs) statement.refuse("this does not belong on a wall");
    const std::string& wall = statement.word(2, "the wall");
    if (wall != "north" && wall != "west") statement.refuse("things hang on the north or the west wall");
    // A free-hanging thing needs its place along the wall and its height; a door or stove needs
    // the place alone and keeps z at 0.
    const auto spot = statement.integers(statement.word(3, "the place"), product.hangsFree() ? 2 : 1);
    const Axis axis = wall == "north" ? Axis::X : Axis::Y;
    // The whole width must lie in a single piece, so nothing can hang across an open doorway.
    const auto holds = [span = Stretch{spot[0], product.size.x}](Stretch piece) { return piece.contains(span); };
    if (std::ranges::none_of(backWalls(room, axis), holds)) statement.refuse("there is no wall behind all of it");

    // On the west wall a thing faces east, which makes footprint swap its sides so that its width
    // runs along the wall. The 1 in the cell keeps it clear of the wall's own row or column.
    const Facing facing = axis == Axis::X ? Facing::South : Facing::East;
    const Cells cell = axis == Axis::X ? Cells{spot[0], 1} : Cells{1, spot[0]};
    Placed thing = footprint(product, room.x.start + cell.x, room.y.start + cell.y, facing);
    if (product.hangsFree()) {
      thing.z = spot[1];
      if (thing.z < LOWEST_HANGING || thing.top() > WALL_HEIGHT) statement.refuse("hangs too low or too high");
    }
    place(room, thing, variant, facing, statement);
  }

  void place(const Room& room, const Placed& thing, const Variant& variant, Facing facing, const Statement& statement) {
    // The back walls fill the room's first row and column.
    const auto inner = [](Stretch side) { return Stretch{side.start + 1, side.length - 1}; };
    if (!inner(room.x).contains(thing.x) || !inner(room.y).contains(thing.y)) statement.refuse("outside the room");
    for (const Placed& other : placed)
      if (other.collides(thing)) statement.refuse(fmt::format("collides with {}", other.product->name));
    // Added after all checks, so that a thing is not compared with itself.
    placed.push_back(thing);
    homeValue += thing.product->homeValue();
    record(variant.gid, {thing.x.start, thing.y.start, thing.z}, facing, room.id);
  }

  Json& record(const std::string& gid, Cells cell, Facing facing, const Json& roomId) {
    // Ids start at 1 and have no gaps, because nothing is removed. The size is taken before the
    // insertion, which would already count the new entry.
    const std::size_t id = records.size() + 1;
    return records[std::to_string(id)] = {
               {"id", id},        {"gid", gid},           {"houseID", HOUSE_ID}, {"x", cell.x},
               {"y", cell.y},     {"z", cell.z},          {"o", facing},         {"status", "1"},
               {"careStatus", 0}, {"createTime", 0},      {"deliveryStatus", 0}, {"roomId", roomId},
               {"careTime", 0},   {"needDeliver", false}, {"showNew", false},    {"hasBuy", false}};
  }

  Json user() const {
    return {{"level", home.integer("level", 1)},
            {"experience", 0},
            {"coin", home.integer("coin", 0)},
            {"cash", home.integer("cash", 0)},
            {"homeValue", homeValue},
            {"socialLevel", 1},
            {"socialExp", 0},
            {"firstPay", 1},
            // Left out, this would read as a code already redeemed.
            {"rawdata", {{"hasInviteCode", false}}}};
  }

  // Locked rooms are listed as well, with a null tile and buildIndex 0. For open rooms buildIndex
  // is the place in the home's own list, counted from 1.
  Json houses() const {
    Json rooms = Json::object();
    for (const Room& room : plan.rooms()) {
      const auto position = std::ranges::find(openRooms, &room);
      const bool isOpen = position != openRooms.end();
      rooms[room.id] = {{"status", isOpen ? RoomStatus::Open : RoomStatus::Locked},
                        {"tile", isOpen ? Json(DEFAULT_FLOOR) : Json()},
                        {"createTime", 0},
                        {"buildIndex", isOpen ? position - openRooms.begin() + 1 : 0}};
    }
    return {{HOUSE_ID, {{"rooms", std::move(rooms)}}}};
  }

  const Statement& home;
  const FloorPlan& plan;
  const Catalogue& catalogue;
  std::vector<const Room*> openRooms;
  std::vector<Placed> placed;
  Json records = Json::object(), residents = Json::object();
  int homeValue = 0;
};

}  // namespace

// A new furnisher is made for each home, since its records, placed things and value build up
// during the one call of userData.
Json furnish(const Statement& home, const FloorPlan& plan, const Catalogue& catalogue) {
  home.expectCommand("home");
  return Furnisher(home, plan, catalogue).userData();
}

}  // namespace velmora::bake
