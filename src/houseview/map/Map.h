// One house on the isometric map, the player's own or a friend's: its view, things, rooms, residents and pinned tips.
// Input comes from a map control.
//
// A "map point" is in the map's own coordinates, a "screen point" in the stage's.
#pragma once

#include "base/framework/FrameworkViewActivator.h"
#include "houseview/item/IMapItemsModel.h"
#include "houseview/map/isomap/IsoMapRender.h"
#include "houseview/map/isomap/MapItemPicker.h"
#include "houseview/panels/ItemMenu.h"

namespace velmora {

class CareTip;
class DeliverStatusPopup;
class HouseModelBase;
class Item;
class MapInfo;
class NPCData;
class NPCManager;
class NPCModelBase;
class RoomManager;
class Wall;

class Map final : public Sprite {
 public:
  explicit Map(bool isAtHome = true);

  /// Builds everything. The map keeps the three models alive.
  void initialize(HouseModelBase* house, IMapItemsModel* items, NPCModelBase* residents);
  /// Builds it anew after the models were filled again.
  void refresh();
  void dispose() { stopMoveNPC(); }
  /// Announces the deliveries that ended while the map was off the display.
  void finishDueDeliveries();

  bool isAtHome() const { return _isAtHome; }
  HouseModelBase& houseModel() const;
  /// In cells.
  int mapWidth() const;
  int mapHeight() const;
  RoomManager& roomManager() const;
  NPCManager& npcManager() const;
  MapInfo& mapInfo() const;
  /// Where the controls listen: all of the map but its tips.
  Sprite& mapContainer() const { return *view; }
  const MapItemPicker& mapItemPicker() const { return picker; }
  /// While off, taps on things that are delivered or on their way do nothing.
  bool itemEnable() const { return _itemEnable; }
  void setItemEnable(bool enabled) { _itemEnable = enabled; }

  // --- The camera

  /// In projected units; never brings an edge of the lawn into view.
  void pan(Point offset);
  void zoomIn(double factor);
  double getCurrentZoom() const { return view->zoom(); }
  // These do nothing for an unknown room.
  void focusRoom(std::string_view roomId);
  void moveToRoom(std::string_view roomId);
  void blinkRoom(const std::string& roomId);
  void moveToItem(const Item& item);
  /// Glides, where need be, until the item and its menu lie wholly on the screen and clear of the head-up display.
  void bringIntoView(const Item& item);

  IsoPoint localToIso(Point mapPoint) const { return view->localToIso(mapPoint); }
  Point isoToLocal(IsoPoint point) const { return view->isoToLocal(point); }
  Point isoToScreen(IsoPoint point) const { return view->isoToScreen(point); }

  // --- Things

  /// Puts what stands behind first.
  void render() { mapRender.render(); }
  /// The thing must have been rendered. One that is on the map already is only filed anew.
  void addMapItem(MapItemBase* thing);
  void removeMapItem(MapItemBase* thing);
  /// After the thing has been put down, moved or turned.
  void moveMapItem(MapItemBase* thing);
  /// Draws the thing over all others until the next `render`.
  void addToTopLayout(MapItemBase* thing);
  /// A sprite that is no map thing.
  void addNode(IsoSprite* node) { mapRender.addNode(node); }
  void removeNode(IsoSprite* node) { mapRender.removeNode(node); }
  void setNodeIndex(IsoSprite* node, int index) { mapRender.setNodeIndex(node, index); }
  /// Lays a flat drawing under the scene, with its origin on the cell.
  void addTiles(CellPoint cell, DisplayObject* drawing);

  // --- Picking; null when there is nothing. Of several, the one in front wins.

  Item* getMapItemAtPoint(Point mapPoint) const;
  /// What stands on a cell: the lowest thing, or all from the lowest up.
  MapItemBase* getMapItemAtGrid(CellPoint cell) const { return picker.getMapItemAt(cell); }
  std::span<MapItemBase* const> getMapItemsAtGrid(CellPoint cell) const { return picker.getMapItemsAt(cell); }
  /// The thing on the floor that shows where the target stands.
  Item* getItemUnderTarget(const Item& target) const;
  CareTip* getCareItem(Point mapPoint) const;
  /// The first that shows a care tip.
  Item* firstItemInNeed() const;
  /// Back walls only.
  Wall* getMouseWall(Point screenPoint) const;
  /// Whether the point of the screen lies on any wall as it would stand at full height, cut away or not.
  bool isOnWall(Point screenPoint) const;

  // --- Menus, panels and tips

  void addItemMenu(Item* item, ItemMenu::Mode mode);
  /// For floors and wallpapers: beside the map point that was tapped.
  void addItemMenuAtPos(MapItemBase* thing, Point tapped, ItemMenu::Mode mode);
  void hideItemMenu() { itemMenu->removeFromParent(); }
  /// Pins the display, centred, to a point of the floor.
  void addTip(DisplayObject* display, IsoPoint point);
  /// The same for a panel, which stays on the screen and clear of the head-up display's controls.
  void addPanel(DisplayObject* display, IsoPoint point);
  void showDeliveryPanel(Item* item);
  void hideDeliveryPanel();
  bool isDeliveryPanelShown() const;
  bool isCareItemHide() const { return _isCareItemHide; }
  void showAllTip() { setCareTipsHidden(false); }
  void hideAllTip() { setCareTipsHidden(true); }

  // --- Residents

  void startMoveNPC();
  void stopMoveNPC();
  void addNPC(NPCData* resident);
  void hideNPCs();
  void showNPCs();

 private:
  void build();
  /// Has the unpacking threads unpack the pictures of the things on the screen, within their budget.
  void unpackThingsInView() const;
  void place(Item& item);
  bool isAvailable(const Item& item) const;
  void panTo(Point projected);
  void glideTo(Point to);
  /// The view points at which the lawn covers the screen.
  Rect allowedViewPoints() const;
  template <class Test>
  Item* frontmostItem(const Test& test) const;
  void setCareTipsHidden(bool hidden);
  void onQuickDeliver();

  bool _isAtHome;
  Ref<HouseModelBase> house;
  Ref<Object> itemsOwner;
  IMapItemsModel* itemsModel = nullptr;
  IsoMapRender mapRender;
  Ref<IsoView> view;
  Ref<MapInfo> _mapInfo;
  MapItemPicker picker;
  /// The things that can be tapped: no walls and no floors.
  std::vector<Item*> mapItemArray;
  Ref<RoomManager> _roomManager;
  Ref<NPCManager> _npcManager;
  Ref<ItemMenu> itemMenu;
  Ref<Sprite> deliveryPanelContainer;
  Ref<DeliverStatusPopup> deliveryPanel;
  bool _isCareItemHide = false;
  bool _itemEnable = true;
  FrameworkViewActivator activator{this};
};

}  // namespace velmora
