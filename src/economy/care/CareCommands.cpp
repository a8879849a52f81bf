/*
 * Carries out both ends of care: one command shows that an item has come to need it, the other
 * rewards the player and hands the item back to the model. For a broken item the first takes its
 * home value away and the second returns the same amount, so a change to one sum must be made in
 * the other as well.
 */
#include "economy/care/CareCommands.h"

#include <fmt/format.h>

#include "base/message/MessageBus.h"
#include "config/Config.h"
#include "economy/care/CareItemModel.h"
#include "houseview/MapEvents.h"
#include "houseview/item/CareTip.h"
#include "houseview/item/Item.h"
#include "houseview/map/Map.h"
#include "houseview/world/WorldPart.h"
#include "missions/MissionGuideMessage.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/tip/NoticeTipManager.h"

namespace velmora {
namespace {

constexpr double TIP_GAP = 5;

Point pointAboveTip(const Item& item) {
  // An item without a tip shows its gains from its own top centre.
  if (item.tip() == nullptr) return item.topCentre();
  const Rect tip = item.tip()->globalBounds();
  return {tip.center().x, tip.y - TIP_GAP};
}

}  // namespace

void AddCareItemCommand::execute() {
  Item& item = mark->item();
  item.addCareTip(mark->type());
  // The tip is added even while care tips are hidden, so that it exists when they are shown again.
  if (worldPart->currentMap().isCareItemHide()) item.hideTip();

  if (mark->type() == ItemCareType::FIX) {
    player->setHomeValue(saturatingAdd(player->homeValue(), -item.vo().homeValue()));
    messageBus->dispatch(MissionGuideMessage::ITEM_NEED_FIX);
  } else if (mark->type() == ItemCareType::CLEAN) {
    messageBus->dispatch(MissionGuideMessage::ITEM_NEED_CLEAN);
  }
}

void CareItemCommand::execute() {
  Item& item = *event->item;
  // The point is measured once, while the tip is still on the item, so all the gains start from
  // the same place.
  const auto showGain = [this, point = pointAboveTip(item)](BubbleTipType type, int amount) {
    tips->bubbleTip(type, fmt::format("+{}", amount), point);
    tips->flyTip(type, point);
  };

  if (event->careType == ItemCareType::FIX) {
    player->setHomeValue(saturatingAdd(player->homeValue(), item.vo().homeValue()));
    showGain(BubbleTipType::HOME_VALUE, item.vo().homeValue());
  }
  const auto kind = item.vo().careType();
  // An item without a care type, or a type without a configured reward, gets a default
  // ItemCareReward.
  const auto reward = (kind ? Config::HOME_CARE().getCareReward(*kind) : std::nullopt).value_or(ItemCareReward());
  // The cash reward is paid in coins, in the bubble as well as in the player's balance.
  if (reward.cashReward > 0) {
    showGain(BubbleTipType::COIN, reward.cashReward);
    player->setCoin(saturatingAdd(player->coin(), reward.cashReward));
  }
  if (reward.expReward > 0) {
    showGain(BubbleTipType::EXP, reward.expReward);
    player->setExperience(saturatingAdd(player->experience(), reward.expReward));
  }
  careModel->careItem(&item, event->careType);
  item.removeCareTip();
}

}  // namespace velmora
