// What happens to rooms on the home map: building, opening, their build icons, and the check of their walls.
#pragma once

#include <string>
#include <vector>

#include "base/framework/ICommand.h"

namespace velmora {

class ItemsModel;
class LogManager;
class NPCModel;
class PlayerModel;
class RoomData;
class RoomEvent;
class RoomSignal;
class SoundManager;
class Wall;
class WorldModel;
class WorldPart;

/// Starts building a room for coins, or finishes one at once for cash.
class BuildRoomCommand final : public ICommand {
 public:
  Inject<RoomEvent> triggerEvent{this};
  Inject<WorldModel> worldModel{this};
  Inject<WorldPart> worldPart{this};
  Inject<PlayerModel> playerModel{this};
  Inject<LogManager> logManager{this};
  Inject<SoundManager> sounds{this};

  void execute() override;

 private:
  void startBuild(const RoomData& room);
  void finishAtOnce(const RoomData& room);
};

/// Gives a room that has just been finished its floor, its resident and its walls.
class OpenRoomCommand final : public ICommand {
 public:
  Inject<RoomSignal> trigger{this};
  Inject<WorldModel> worldModel{this};
  Inject<WorldPart> worldPart{this};
  Inject<ItemsModel> itemsModel{this};
  Inject<NPCModel> npcModel{this};
  Inject<PlayerModel> playerModel{this};

  void execute() override;

 private:
  void layFloor(const RoomData& room);
  void moveResidentIn(const RoomData& room);
  void layWalls(const RoomData& room);
};

/// Shows a build icon on exactly the rooms that may be built.
class RoomLockStatusCommand final : public ICommand {
 public:
  Inject<WorldModel> worldModel{this};
  Inject<WorldPart> worldPart{this};

  void execute() override;
};

/// Whenever the home map is built: removes the saved walls that the open rooms do not produce and adds those that are
/// missing. The others keep their ids and papers; the paper of a wall that is removed goes onto a wall built again for
/// its room, or into storage, and the player is told.
class CheckWallCommand final : public ICommand {
 public:
  Inject<WorldModel> worldModel{this};
  Inject<WorldPart> worldPart{this};
  Inject<ItemsModel> itemsModel{this};

  void execute() override;
};

}  // namespace velmora
