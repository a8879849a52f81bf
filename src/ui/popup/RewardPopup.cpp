/*
 * Shows a text and a row of gains, and credits them when the player confirms. The button does no
 * more than fire `confirmed`; the mediator listens for it, closes the popup and adds the gains to
 * the player and the storage. Without that listener a click would neither close nor credit.
 */
#include "ui/popup/RewardPopup.h"

#include "base/lang/Lang.h"
#include "base/layout/LineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "house/items/ItemsModel.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr double TEXT_WIDTH = 450;
constexpr double TEXT_GAP = 30;
constexpr double GAIN_GAP = 36;
constexpr int ICON_SIZE = 42;
constexpr int ITEM_ICON_SIZE = 50;

}  // namespace

RewardPopup::RewardPopup(std::string text, Reward reward)
    : NormalPopup(566, 373), reward(std::move(reward)), text(std::move(text)) {}

void RewardPopup::createContent() {
  // With no title the panel keeps its height for the button row, so `contentHeight` still holds
  // below.
  setButtonMode(Lang::getWord("button", "confirm"), {&confirmed, &Signal::dispatch});

  VLineLayout column(contentContainer.get(), {.width = static_cast<double>(contentWidth),
                                              .height = static_cast<double>(contentHeight),
                                              .align = Aligns::CENTER,
                                              .verticalGap = TEXT_GAP});
  column.add(
      GameTextField::createParagraph(text, Config::STYLE().popupField().withAlign(TextAlign::CENTER), TEXT_WIDTH),
      createGains());
  column.layout();
}

Ref<Sprite> RewardPopup::createGains() const {
  auto gains = make<Sprite>();
  HLineLayout row(gains.get(), {.align = Aligns::LEFT, .horizontalGap = GAIN_GAP});
  // Gains of zero or less get no label. The item goes through the same path with an amount of 1,
  // or 0 when there is none.
  const auto addGain = [&](std::string_view icon, int iconSize, int amount) {
    if (amount > 0)
      row.add(make<IconLabel>(icon, iconSize, "+" + std::to_string(amount), Config::STYLE().popupField()));
  };
  addGain("CoinBigIcon", ICON_SIZE, reward.coin);
  addGain("ExpIcon", ICON_SIZE, reward.exp);
  addGain("CashBigIcon", ICON_SIZE, reward.cash);
  addGain(reward.gid, ITEM_ICON_SIZE, reward.gid.empty() ? 0 : 1);
  row.layout();
  // Measured after the layout, when the row has its full width; the limit is 526 - 36 = 490.
  DisplayUtil::restrain(gains.get(), contentWidth - GAIN_GAP, contentHeight);
  return gains;
}

void RewardPopupMediator::onRegister() {
  // Listening once keeps a second click from crediting the gains again.
  addSignalListenerOnce(view->confirmed, {this, &RewardPopupMediator::onConfirmed});
}

void RewardPopupMediator::onConfirmed() {
  view->close();
  const Reward& reward = view->reward;
  // The popup is closed by now in either case; just the crediting is skipped.
  if (!reward.autoApply) return;
  player->setCoin(saturatingAdd(player->coin(), reward.coin));
  player->setExperience(saturatingAdd(player->experience(), reward.exp));
  player->setCash(saturatingAdd(player->cash(), reward.cash));
  if (reward.gid.empty()) return;
  items->addNewItemToStorage(make<ItemData>(reward.gid).get());
}

}  // namespace velmora
