/*
 * Clears the care mark of a thing at once, then lets an icon carry the reward. A tap or the timer
 * leads to fly(), whose tween takes the icon off the stage, and that removal leads to pay().
 * Leaving the house removes the icon too, so payment hangs on the removal and not on the flight.
 * Without a friend map there is no icon, and pay() runs directly.
 */
#include "social/visits/FriendCareItemCommand.h"

#include "base/controls/SoundManager.h"
#include "config/Config.h"
#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "platform/display/InputEvents.h"
#include "platform/tween/Tween.h"
#include "shell/player/PlayerModel.h"
#include "social/Prizes.h"
#include "social/friends/FriendsModel.h"
#include "ui/asset/Asset.h"
#include "ui/asset/SoundName.h"
#include "ui/info/InfoPart.h"
#include "ui/info/SocialLevelArea.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {
namespace {

constexpr double JUMP_SECONDS = 1;
constexpr double JUMP_WIDTH = 70;
constexpr double JUMP_HEIGHT = 100;
constexpr double FLIGHT_SECONDS = 0.5;

}  // namespace

void FriendCareItemCommand::execute() {
  reward = Config::HOME_CARE().getFriendCareReward(event->careType);
  friends->careItem(friends->visitFriendUid(), event->careType);
  event->item->itemData().careStatus = CareStatus::DO_NOT_NEED_CARE;
  event->item->removeCareTip();
  if (Map* map = world->friendMap()) {
    showIcon(*map);
  } else {
    pay();
  }
}

void FriendCareItemCommand::showIcon(Map& map) {
  const auto shown = Asset::getSprite("SocialExpBigIcon");
  // The member is a Weak, so the local reference must hold the sprite until the map has it as a
  // child.
  icon = shown;
  icon->setName("SocialExpBigIcon");
  icon->setHandCursor(true);
  const Point start = map.globalToLocal(event->item->localToGlobal({}));
  icon->moveTo(start);
  map.addChild(icon.get());
  icon->addEventListener(PointerEvent::PRESS, {this, &FriendCareItemCommand::onIconTapped});
  icon->addEventListener(Event::REMOVED_FROM_STAGE, {this, &FriendCareItemCommand::onIconGone});

  // From (100, 200) the icon lands at (170, 200), its path bent by a control point at (170, 100).
  Tween::to(icon.get(), JUMP_SECONDS,
            {.x = start.x + JUMP_WIDTH, .y = start.y, .bezier = start + Point{JUMP_WIDTH, -JUMP_HEIGHT}},
            {.easing = ease::bounceOut});
  flyTimer.once(FLY_DELAY, {this, &FriendCareItemCommand::fly});
}

void FriendCareItemCommand::onIconTapped(const PointerEvent& tap) {
  const auto showGain = [&](BubbleTipType type, int amount) {
    if (amount > 0) tips->bubbleTip(type, "+" + std::to_string(amount), tap.stagePoint);
  };
  // These tips only announce the gain. pay() books it once the icon is gone, so the 1 here must
  // match the 1 there.
  showGain(BubbleTipType::SOCIAL_EXP, 1);
  showGain(BubbleTipType::COIN, reward.cashReward);
  showGain(BubbleTipType::EXP, reward.expReward);
  fly();
  sounds->playSound(SoundName::HIT_FRIEND_HEAT);
}

void FriendCareItemCommand::fly() {
  // After a tap the timer must not start a second flight, and with input off a second tap cannot
  // either.
  flyTimer.stop();
  icon->setInteractive(false);
  const Point end = icon->parent()->globalToLocal(infoPart->localToGlobal(infoPart->socialLevelArea->position()));
  Tween::killTweensOf(icon.get());
  Tween::to(icon.get(), FLIGHT_SECONDS, {.x = end.x, .y = end.y},
            {.onComplete = {icon.get(), &Sprite::removeFromParent}});
  infoPart->socialLevelArea->playMotion();
  sounds->playSound(SoundName::ADD_STH);
}

// At the end of its flight, or together with the house.
void FriendCareItemCommand::onIconGone() {
  // If the house goes first, the timer would otherwise call fly() on an icon that has no parent.
  flyTimer.stop();
  Tween::killTweensOf(icon.get());
  icon->removeListenersOf(this);
  pay();
}

void FriendCareItemCommand::pay() {
  if (reward.cashReward > 0) player->setCoin(plusPrize(player->coin(), reward.cashReward));
  if (reward.expReward > 0) player->setExperience(plusPrize(player->experience(), reward.expReward));
  player->setSocialExp(plusPrize(player->socialExp(), 1));
}

}  // namespace velmora
