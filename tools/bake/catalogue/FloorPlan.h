// The rooms of the house, their doorways and who may live in them.
#pragma once

#include <span>

#include "frame/Files.h"
#include "model/Statement.h"

namespace velmora::bake {

inline constexpr std::string_view HOUSE_ID = "beijing";

enum class Axis { X, Y };

/// Cells along one axis.
struct Stretch {
  int start = 0, length = 0;

  int end() const { return start + length; }
  bool overlaps(Stretch other) const { return start < other.end() && other.start < end(); }
  bool contains(Stretch other) const { return start <= other.start && other.end() <= end(); }
  bool operator==(const Stretch&) const = default;
};

struct Room {
  Origin origin{};
  std::string id{};
  Json names{};
  Stretch x{}, y{};
  /// A doorway belongs to the room in front of it, and is measured from that room's corner.
  std::optional<Stretch> northDoor{}, westDoor{};
  std::vector<std::string> residents{};

  Stretch along(Axis axis) const { return axis == Axis::X ? x : y; }
  Stretch across(Axis axis) const { return axis == Axis::X ? y : x; }
  /// The doorway in the back wall that runs along the axis.
  std::optional<Stretch> door(Axis axis) const { return axis == Axis::X ? northDoor : westDoor; }
  /// Whether this room's front wall along the axis is the other's back wall.
  bool liesBehind(const Room& other, Axis axis) const {
    return across(axis).end() == other.across(axis).start && along(axis).overlaps(other.along(axis));
  }
};

class FloorPlan {
 public:
  explicit FloorPlan(const std::vector<Statement>& statements);

  std::span<const Room> rooms() const { return _rooms; }
  const Room& find(std::string_view id, const Origin& asker) const;

  /// The `maps` section.
  Json maps() const;
  /// The `residents` section.
  Json residents() const;

 private:
  void check(const Room& room) const;

  std::vector<Room> _rooms;
};

}  // namespace velmora::bake
