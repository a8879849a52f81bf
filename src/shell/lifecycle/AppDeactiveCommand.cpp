/*
 * Winds the game down when it leaves the foreground. Changes to the player and the map come first,
 * then the local save, then the stop of what ticks, and last the upload, whose answer arrives
 * later in onSaveAnswered.
 */
#include "shell/lifecycle/AppDeactiveCommand.h"

#include <cmath>

#include "base/controls/SoundManager.h"
#include "config/Config.h"
#include "economy/care/CareItemModel.h"
#include "house/rooms/WorldModel.h"
#include "houseview/input/MapController.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/manager/GameDataManager.h"
#include "shell/manager/LogManager.h"
#include "shell/native/GAUtil.h"
#include "shell/native/NetworkUtil.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/Envelope.h"
#include "social/mails/MailsModel.h"

namespace velmora {
namespace {

/// The reply to a full save.
struct SaveReply {
  int status = 0;
  Json mails;
  std::string ucode;

  void fields(auto&& field) {
    field("status", status);
    field("mails", mails);
    field("ucode", ucode);
  }
};

}  // namespace

void AppDeactiveCommand::execute() {
  Game::setInBackground(true);
  // Runs before the save, so that the cleared first-run mark is part of what is saved.
  if (player->isFirstEnterGame()) endFirstRun();
  worldPart->mapControl().commitFocus();
  gameData->immediatelySave();
  worldPart->currentMap().stopMoveNPC();
  Game::secondTicker().removeElement(&world->home());
  care->stopTick();

  // Where native extensions exist, the upload is made only over Wi-Fi; elsewhere it is made every
  // time.
  if (!Config::DEVICE().hasNativeExtensions() || NetworkUtil::getWifiAvaliable()) {
    gameData->saveToRemote({this, &AppDeactiveCommand::onSaveAnswered});
  }
  spendLog->stopSendLog();
  sounds->stopMusic();
}

void AppDeactiveCommand::endFirstRun() {
  player->setIsFirstEnterGame(false);
  const double seconds = static_cast<double>(Game::now()) - static_cast<double>(player->createTime());
  // Begun minutes count as whole ones: 61 seconds give 1.02 and are reported as 2.
  GAUtil::endTimedEvent("newuser", {"minutes:" + std::to_string(truncateToInt(std::ceil(seconds / 60)))});
}

void AppDeactiveCommand::onSaveAnswered(const Response& response) {
  const auto reply = ReplyEnvelope::read(response);
  // Noted before the reply is applied, because it decides both whether a bad answer is logged and
  // whether the code is taken over.
  const bool lacksCode = player->ucode().empty();
  if (!reply.ok()) {
    // A failed transfer is not logged here. Only an answer that arrived but holds no good reply
    // is, and only while the player still needs a code from it.
    if (response.ok() && lacksCode) GAUtil::logError("[AppDeactiveCommand/saveDataCompleteHandler]", response.body);
    return;
  }
  const auto saved = json::read<SaveReply>(reply.data);
  // A status of 0 is passed over, so a save cannot lift a status that was set earlier; the login
  // can.
  if (saved.status != 0) player->setStatus(saved.status);
  mails->fill(saved.mails);
  if (lacksCode) player->setUcode(saved.ucode);
}

}  // namespace velmora
