/*
 * Works through a level gain in a fixed order: sound, rooms, care items, level popup, friend list.
 * The level is read from the player model at the start, so the model must hold the new level
 * before this runs. The room notice enters the popup queue ahead of the level popup because
 * unlockRooms is called before announce.
 */
#include "economy/levelup/PlayerLevelUpCommand.h"

#include "base/controls/SoundManager.h"
#include "config/Config.h"
#include "economy/care/CareItemModel.h"
#include "house/rooms/WorldModel.h"
#include "house/shop/ShopModel.h"
#include "shell/Game.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/SoundName.h"
#include "ui/effect/FireworkEffect.h"
#include "ui/info/InfoPart.h"
#include "ui/popup/CongratulateNoticePopup.h"
#include "ui/popup/LevelUpPopup.h"

namespace velmora {
namespace {

/// The tutorial unlocks the rooms of this level itself, when it comes to them.
constexpr int TUTORIAL_ROOM_LEVEL = 2;

}  // namespace

void PlayerLevelUpCommand::execute() {
  const int level = player->level();
  sounds->playSound(SoundName::LEVEL_UP);
  if (level != TUTORIAL_ROOM_LEVEL && Config::ROOM().canUnlockRoom(level)) unlockRooms(level);
  care->playerLevelChanged(level);
  announce(level);
  // Compared with >=, not ==, so a player who is already past that level gets the list too; the
  // call is repeated at later levels.
  if (level >= PlayerModel::FRIEND_LIST_LEVEL) infoPart->unlockFriendlist();
}

void PlayerLevelUpCommand::unlockRooms(int level) {
  world->home().checkUnlockRooms(level);
  Game::popupManager().addToQueue(make<CongratulateNoticePopup>("RoomUnlockNotice").get());
}

void PlayerLevelUpCommand::announce(int level) {
  std::vector<std::string> gids;
  for (const auto& entry : shop->getItemsByLevel(level)) gids.push_back(entry->gid());
  const auto popup = make<LevelUpPopup>(level, std::move(gids));
  // The popup may wait in the queue, so the fireworks are tied to its display, not to this call.
  // Both listeners are added for one firing.
  popup->displayCompleted.addOnce({this, &PlayerLevelUpCommand::startFireworks});
  popup->closed.addOnce({effects.get(), &EffectManager::hideAll});
  Game::popupManager().addToQueue(popup.get());
}

void PlayerLevelUpCommand::startFireworks() { effects->show(make<FireworkEffect>().get()); }

}  // namespace velmora
