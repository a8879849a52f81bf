// Draws the rooms of one map: floors, the plans of rooms that are not open with their icons and panels, walls, and the
// previews of a floor or a wallpaper.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace velmora {

class BuildRoomPopup;
class BuildRoomStatusPopup;
class Item;
class Map;
class ObjectLighter;
class RoomData;
class Sprite;
class Wall;

class RoomManager final : public Object {
 public:
  static constexpr const char* DEFAULT_TILE = "5023";

  explicit RoomManager(Map* map);

  /// Draws every room, forgetting what it drew before. It ends with short walls and the view on the first room.
  void initRoom(std::vector<Ref<Wall>> walls, std::vector<Ref<Item>> floors);
  void reset(std::vector<Ref<Wall>> walls, std::vector<Ref<Item>> floors) {
    initRoom(std::move(walls), std::move(floors));
  }
  /// A placed default floor with a new id.
  static Ref<Item> createDefaultFloor(const std::string& roomId);

  // --- Walls

  /// The wall computation adds and removes entries in this very list.
  std::vector<Ref<Wall>>& wallList() { return _wallList; }
  /// Joins the walls, works out their cut-away and draws those that changed; all end short.
  void layOutWalls();
  void testJoin();
  void calculateInnerWall();
  void refreshWall();
  /// The player's choice of short walls, which is only kept here.
  bool isWallHide() const { return _isWallHide; }
  void setIsWallHide(bool hide) { _isWallHide = hide; }
  void hideWalls();
  void showWalls();
  /// For work on the walls: full height, with the brick of the front walls see-through.
  void showBackWalls();

  /// Shows the paper on the wall's whole side of its room.
  void previewWallpaper(Wall* wall, const std::string& gid);
  void cancelPreviewWallpaper();
  /// Ends a preview whose paper has been put on the walls.
  void replaceWall();
  const std::vector<Ref<Wall>>& getPrevWall() const { return prevPreviewWalls; }
  Wall* getWallUnderMouse() const;

  // --- Floors

  const std::vector<Ref<Item>>& tileList() const { return _tileList; }
  Item* getTileItem(const std::string& roomId) const;
  void setFloor(const std::string& roomId, const std::string& gid);
  void previewFloor(const std::string& roomId, const std::string& gid);
  /// Empty without a preview.
  const std::string& previewFloorRoomId() const { return _previewFloorRoomId; }
  void resetFloor();
  /// Makes the item the room's floor and ends a preview, leaving the drawing as it is.
  void replaceFloor(const std::string& roomId, Item* floor);
  void blinkTile(const std::string& roomId);
  bool isBlink() const { return static_cast<bool>(objectLighter); }
  void stopBlinkTile();

  // --- Rooms that are not open

  void unlockRoom(const RoomData& room);
  void lockRoom(const RoomData& room);
  void showBuildRoomPopup(const std::string& roomId);
  void hideBuildRoomPopup();
  void startBuild(const RoomData& room);
  void openRoom(const RoomData& room);
  void showIcons() { setIconsVisible(true); }
  void hideIcons() { setIconsVisible(false); }

 private:
  /// What is on display for one room.
  struct RoomViews {
    Ref<Sprite> floor;
    Ref<Sprite> background;
    Ref<Sprite> unlockIcon;
    Ref<BuildRoomStatusPopup> countdown;
  };

  void clear();
  void drawRoom(const RoomData& room);
  void setIconsVisible(bool visible);
  /// Hides the sign of a room on which a panel stands, since it would peep out from behind it.
  void updateSigns();
  void requestInstantBuild(const std::string& roomId);

  Weak<Map> map;
  std::vector<Ref<Wall>> _wallList;
  std::vector<Ref<Item>> _tileList;
  std::map<std::string, RoomViews> views;
  Ref<BuildRoomPopup> buildRoomPopup;
  std::vector<Ref<Wall>> prevPreviewWalls;
  Ref<Wall> wallUnderMouse;
  std::string _previewFloorRoomId;
  Ref<ObjectLighter> objectLighter;
  bool _isWallHide = true;
  bool iconsVisible = true;
};

}  // namespace velmora
