// What the commands that act on things of the home map share: the models, and the thing that the event is about.
#pragma once

#include "base/framework/ICommand.h"
#include "platform/display/Geometry.h"

namespace velmora {

class Item;
class ItemData;
class ItemsModel;
class Map;
class MapController;
class MapItemBase;
class MapItemEvent;
class NoticeTipManager;
class PlayerModel;
class RoomManager;
class SoundManager;
class WorldPart;

class ItemCommandBase : public ICommand {
 public:
  Inject<MapItemEvent> triggerEvent{this};
  Inject<ItemsModel> itemsModel{this};
  Inject<WorldPart> worldPart{this};
  Inject<PlayerModel> playerModel{this};
  Inject<NoticeTipManager> noticeManager{this};
  Inject<SoundManager> sounds{this};

 protected:
  /// What the event is about; `item` is an error for a wallpaper.
  MapItemBase& thing() const;
  ItemData& data() const;
  Item& item() const;

  Map& map() const;
  MapController& control() const;
  RoomManager& rooms() const;

  void addHomeValue(int amount) const;
  /// Shows the room's own floor and the walls' own paper again, if the thing was previewed there.
  void endPreview() const;
};

}  // namespace velmora
