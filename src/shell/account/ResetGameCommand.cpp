/*
 * Loads initial user data that carries the player's present uid and creation time, then saves it
 * on the device and sends it out to replace the running game. Loading answers through startOver,
 * and if it brings nothing, the game and its save stay as they are.
 */
#include "shell/account/ResetGameCommand.h"

#include "base/message/MessageBus.h"
#include "shell/account/AccountEvents.h"
#include "shell/manager/GameDataManager.h"
#include "shell/messages/Messages.h"
#include "shell/player/InitialUserData.h"
#include "shell/player/PlayerModel.h"

namespace velmora {

void ResetGameCommand::execute() {
  InitialUserData::load({.uid = player->uid(), .createTime = player->createTime()},
                        {this, &ResetGameCommand::startOver});
}

void ResetGameCommand::startOver(const std::optional<Json>& userData) {
  if (!userData) return;
  gameData->saveToLocal(*userData);
  messageBus->dispatch(CommonMessage::REPLACE_USERDATA, make<ReplaceUserDataEvent>(*userData).get());
}

}  // namespace velmora
