// The view of one thing on the map, which is also its sprite in the scene. Its origin is the rear corner of its
// footprint.
#pragma once

#include "houseview/item/ItemData.h"
#include "platform/iso/IsoScene.h"

namespace velmora {

class MapItemBase : public IsoSprite {
 public:
  /// Where a thing goes back to when it is dropped where it may not stand.
  struct UndoPoint {
    IsoPoint prePos;
    Direction preOrt;
  };

  /// The view of a saved record: a Wall when it has wall data, otherwise an Item.
  static Ref<MapItemBase> forRecord(ItemData* data);

  ItemData& itemData() const { return *_itemData; }
  /// The catalogue entry; an error for a thing that has none, which is never on a map.
  const ItemVO& vo() const;
  Json encode() const { return _itemData->encode(); }

  /// In iso units. The item data follows in whole cells, the picture after `validatePosition`.
  IsoPoint mapPosition() const { return _mapPosition; }
  void setPosition(IsoPoint position);
  void validatePosition();
  CellPoint tilePos() const { return {_itemData->x, _itemData->y}; }

  /// In cells.
  Footprint footprint() const { return _footprint; }
  int zSize() const { return _zSize; }
  /// Flat on the floor, like a rug.
  bool canPass() const { return has(&ItemVO::canPass); }
  bool canPutOn() const { return has(&ItemVO::canPutOn); }
  bool canBePutOn() const { return has(&ItemVO::canBePutOn); }
  bool canPutOnWall() const { return has(&ItemVO::canPutOnWall); }

  /// Records the undo point.
  void restoreState() { _undoPoint = {_mapPosition, _itemData->o}; }
  void clearState() { _undoPoint.reset(); }
  const std::optional<UndoPoint>& undoPoint() const { return _undoPoint; }

  /// Makes what the thing shows, before it goes on a map.
  virtual void render() = 0;

 protected:
  explicit MapItemBase(ItemData* data);

  Ref<ItemData> _itemData;
  Footprint _footprint;
  int _zSize = 0;

 private:
  bool has(bool (ItemVO::*flag)() const) const { return _itemData->vo() != nullptr && (_itemData->vo()->*flag)(); }

  IsoPoint _mapPosition;
  std::optional<UndoPoint> _undoPoint;
};

}  // namespace velmora
