// One straight wall segment on a room's edge, drawn at full height or cut away. A wallpaper from the shop or the
// storage is a Wall too, which is never drawn.
#pragma once

#include "houseview/item/MapItemBase.h"
#include "houseview/item/WallFactory.h"

namespace velmora {

class Wall final : public MapItemBase {
 public:
  /// In iso units.
  static constexpr double WALL_HEIGHT = 256;

  explicit Wall(ItemData* data);

  /// False without wall data, and when that makes no sense.
  bool hasGeometry() const { return _line.length() > 0; }
  const Line& line() const { return _line; }
  Line::Axis axis() const { return _line.axis(); }
  int length() const { return _line.length(); }
  /// A back wall: it has an open room before it, whose wallpaper it shows.
  bool isPositive() const { return _isPositive; }

  bool leftJoin() const { return shape.leftJoin; }
  bool rightJoin() const { return shape.rightJoin; }
  void setLeftJoin(bool joined) { _wallChanged |= std::exchange(shape.leftJoin, joined) != joined; }
  void setRightJoin(bool joined) { _wallChanged |= std::exchange(shape.rightJoin, joined) != joined; }
  const std::vector<WallStretch>& hideWallList() const { return shape.hideWallList; }
  /// Sets the stretches that are drawn short while the wall is cut away.
  void initWallContent(std::vector<WallStretch> stretches);
  /// Whether joins or stretches have changed since `refreshWall`.
  bool wallChanged() const { return _wallChanged; }

  void render() override;
  void hide() { setLook(true, false); }
  void show(bool seeThrough = false) { setLook(false, seeThrough); }
  void changeContent(DisplayObject* drawing);
  /// Draws the wall anew, cut away.
  void refreshWall();
  /// Shows the new paper at full height.
  void changeWallpaper(const std::string& gid);
  /// Shows a paper until `reset`, without keeping it.
  void preview(const std::string& gid) { showDrawing(gid, false); }
  void reset() { showDrawing(_itemData->gid(), cutAway); }
  /// From now on the wall stands for that item, which must have been given the wall's geometry.
  void replace(ItemData* data);

 private:
  void setLook(bool lowered, bool seeThrough);
  void showDrawing(const std::string& gid, bool lowered);

  Line _line;
  WallShape shape;
  bool _isPositive = false;
  bool _wallChanged = true;
  bool cutAway = false;
};

}  // namespace velmora
