#include "houseview/item/MapItemBase.h"

#include "houseview/item/Item.h"
#include "houseview/item/Wall.h"
#include "houseview/map/isomap/ScreenUtil.h"

namespace velmora {

Ref<MapItemBase> MapItemBase::forRecord(ItemData* data) {
  // A wall whose line is lost is still a wall, which the house builds again where its room says.
  if (data->wallData.empty() && !ItemTypeChecker::isWall(*data)) return make<Item>(data);
  return make<Wall>(data);
}

MapItemBase::MapItemBase(ItemData* data)
    : _itemData(share(data)),
      _footprint(data->footprintFacing(data->o)),
      _zSize(data->vo() != nullptr ? data->vo()->zSize() : 0),
      _mapPosition{data->x * CELL_SIZE, data->y * CELL_SIZE, data->z * CELL_SIZE} {
  // The map picks things by their pixels, not through pointer events.
  setChildInputEnabled(false);
}

const ItemVO& MapItemBase::vo() const {
  if (_itemData->vo() == nullptr) throw std::logic_error("The catalogue has no item " + _itemData->gid());
  return *_itemData->vo();
}

void MapItemBase::setPosition(IsoPoint position) {
  _mapPosition = position;
  const CellPoint cell = ScreenUtil::worldToTile(position);
  _itemData->x = cell.x;
  _itemData->y = cell.y;
  _itemData->z = truncateToInt(position.z / CELL_SIZE);
}

void MapItemBase::validatePosition() {
  // A rug lies just under the floor, so that it sorts behind whatever stands on it.
  setIsoPosition({_mapPosition.x, _mapPosition.y, canPass() ? -1 : _mapPosition.z});
  showPosition();
}

}  // namespace velmora
