// Moves the focus item and its riders after the pointer in whole cells, and decides what may stand where.
//
// A dragged item always travels on the floor. Only the placement test works out which point of a wall or a table top
// shows at that place on the screen.
#pragma once

#include <optional>

#include "houseview/input/CollisionTest.h"
#include "platform/display/Effects.h"

namespace velmora {

class Wall;

class MapItemMover {
 public:
  /// What shows a thing where it may not stand: all red.
  static constexpr ColorTransform REFUSED_TINT{
      .redMultiplier = 0, .greenMultiplier = 0, .blueMultiplier = 0, .redOffset = 255};

  explicit MapItemMover(Map& map) : map(map) {}

  void setTarget(Item* item, Riders itsRiders);
  void removeTarget();
  Item* getTarget() const;
  const Riders& riders() const { return _riders; }

  /// The placement test. It also puts an item that hangs on walls onto the wall behind it.
  bool getCanPlaced(Item& item) const;
  /// Where the target comes to stand, when it may.
  std::optional<IsoPoint> placeMapItem() const;

  void moveToMousePosition(Point mapPoint);
  /// Takes the riders along, and tints the target red where it may not stand.
  void moveToPosition(IsoPoint position);
  void moveToUndoPoint();
  /// Turns an item to hang flat on the wall.
  static void faceAwayFrom(const Wall& wall, Item& item);
  /// The point of the wall's face that shows where the given one does.
  static IsoPoint getItemPositionOnWall(IsoPoint point, const Wall& wall);
  /// The same at a height above the floor.
  static IsoPoint getItemPositionOnTable(IsoPoint point, double z);

 private:
  void raiseToTop();
  void shiftTo(IsoPoint position);
  Wall* wallBehind(IsoPoint position) const;
  const Wall* wallAgainst(const Item& item) const;
  bool canHang(Item& item) const;
  std::optional<IsoPoint> placeTableItem(const Item& item) const;
  bool isInsideRooms(IsoPoint corner, Footprint footprint) const;

  Map& map;
  Ref<Item> target;
  Riders _riders;
  CellPoint previousCell;
};

}  // namespace velmora
