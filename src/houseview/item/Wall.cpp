#include "houseview/item/Wall.h"

#include "houseview/map/isomap/ScreenUtil.h"
#include "platform/wire/SavedRecords.h"

namespace velmora {
namespace {

/// The height that counts against wall items, in cells; the picture is taller.
constexpr int WALL_Z_SIZE = 10;
/// A filter fades the wall as a whole; plain alpha would show where its pieces overlap.
constexpr ColorMatrixFilter SEE_THROUGH{{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0.25, 0}};

}  // namespace

Wall::Wall(ItemData* data) : MapItemBase(data) {
  // A text that describes no wall that a house could have leaves the line empty.
  const auto segment = saved::readWall(data->wallData);
  if (!segment) return;
  _line = segment->line;
  _isPositive = segment->positive;
  shape = {.axis = axis(), .pieces = length() / WallFactory::PIECE_CELLS};
  // One cell short, so that a wall does not reach into the corner of the next.
  _footprint = axis() == Line::Axis::X ? Footprint{length() - 1, 1} : Footprint{1, length() - 1};
  _zSize = WALL_Z_SIZE;
  setPosition(ScreenUtil::tileToWorld(_line.start));
}

void Wall::initWallContent(std::vector<WallStretch> stretches) {
  _wallChanged |= stretches != shape.hideWallList;
  shape.hideWallList = std::move(stretches);
}

void Wall::render() {
  setIsoSize({_footprint.xSize * CELL_SIZE, _footprint.ySize * CELL_SIZE, WALL_HEIGHT});
  validatePosition();
}

void Wall::refreshWall() {
  cutAway = true;
  _wallChanged = false;
  reset();
}

void Wall::changeWallpaper(const std::string& gid) {
  _itemData->setGid(gid);
  cutAway = false;
  reset();
}

void Wall::replace(ItemData* data) {
  _itemData = share(data);
  changeWallpaper(data->gid());
}

void Wall::setLook(bool lowered, bool seeThrough) {
  setFilters(seeThrough ? std::vector<Filter>{SEE_THROUGH} : std::vector<Filter>());
  if (std::exchange(cutAway, lowered) != lowered) reset();
}

void Wall::showDrawing(const std::string& gid, bool lowered) {
  WallShape drawn = shape;
  if (!lowered) drawn.hideWallList.clear();
  changeContent(WallFactory::getInstance().createWallContent(gid, drawn).get());
}

void Wall::changeContent(DisplayObject* drawing) {
  removeChildren();
  addChild(drawing);
}

}  // namespace velmora
