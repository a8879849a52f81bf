// Puts all the sections of a new user data into the running game, and sends the result to the server: the server's
// copy once the game has admitted it (`GameDataManager::admit`), or a new start. The job and the friends are not part
// of it: they carry on as they were.
#pragma once

#include "base/framework/ICommand.h"
#include "platform/core/Json.h"

namespace velmora {

class CareItemModel;
class CollectionModel;
class FreeGiftLogModel;
class GameDataManager;
class InfoPart;
class ItemsModel;
class MessageBus;
class MissionsModel;
class NoticeTipManager;
class NPCModel;
class PartsModel;
class PlayerModel;
class ReplaceUserDataEvent;
class WorldModel;
class WorldPart;

class ReplaceUserDataCommand final : public ICommand {
 public:
  void execute() override;

 private:
  void resetModels(const Json& userData);
  void resetInfoPart();
  void resetMissions(const Json& userData);

  Inject<ReplaceUserDataEvent> triggerEvent{this};
  Inject<GameDataManager> gameData{this};
  Inject<PlayerModel> player{this};
  Inject<InfoPart> infoPart{this};
  Inject<NoticeTipManager> tips{this};
  Inject<ItemsModel> items{this};
  Inject<NPCModel> residents{this};
  Inject<WorldModel> world{this};
  Inject<PartsModel> parts{this};
  Inject<WorldPart> worldPart{this};
  Inject<MessageBus> messageBus{this};
  Inject<CollectionModel> collection{this};
  Inject<CareItemModel> care{this};
  Inject<FreeGiftLogModel> giftLog{this};
  Inject<MissionsModel> missions{this};
};

}  // namespace velmora
