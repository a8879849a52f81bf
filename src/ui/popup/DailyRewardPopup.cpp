/*
 * Shows a row of daily reward cards and pays out today's coins when the button is pressed. The
 * popup's constructor builds everything except the cards, because these depend on the player; the
 * mediator supplies the login day and VIP state through init() once it registers. It also works
 * out the payment at that moment, and takeReward adds it to the player's coins and closes the
 * popup.
 */
#include "ui/popup/DailyRewardPopup.h"

#include "base/lang/Lang.h"
#include "base/layout/LineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "base/utils/DrawUtil.h"
#include "config/Config.h"
#include "shell/player/Amounts.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

using DisplayUtil::addTogether;

constexpr double MIDDLE = DailyRewardPopup::POPUP_WIDTH / 2.0;
constexpr double TITLE_Y = 8;
constexpr double PANEL_WIDTH = 664;
// The blocks are stacked by hand: the description ends at 100 + 92 = 192, the cards run from 204
// to 418, and the button starts at 431. A change to one height means moving what lies below it.
constexpr double DESCRIPTION_Y = 100;
constexpr double DESCRIPTION_HEIGHT = 92;
constexpr double CARD_PANEL_Y = 204;
constexpr double CARD_PANEL_HEIGHT = 214;
constexpr int CARD_PANEL_CORNER = 36;
constexpr Point BUTTON_SIZE{255, 49};
constexpr double BUTTON_Y = 431;

constexpr double CARD_MARGIN = 10;
constexpr int COIN_SIZE = 34;
constexpr int CHECK_SIZE = 28;
constexpr double TODAY_SCALE = 1.1;

}  // namespace

DailyRewardUnit::DailyRewardUnit(State state, int day, bool isVIP) : state(state) {
  constexpr std::array BACKGROUNDS{"LoginUnitBg_1", "LoginUnitBg_2", "LoginUnitBg_3"};
  // The state doubles as the index, so the order of the pictures must follow the values of State.
  // A value outside the array makes at() throw.
  const auto background = Asset::getBitmap(BACKGROUNDS.at(state));
  addChild(background.get());

  // Days count from 0 here but from 1 in the language keys, so day 0 reads "daily_login_1".
  const std::string dayName = Lang::getWord("popup", "daily_login_" + std::to_string(day + 1));
  addTogether(GameTextField::createLabel(dayName, Config::STYLE().popupField()).get(), background.get(), 0, CARD_MARGIN,
              Aligns::TOP, Aligns::TOP);

  const auto amount =
      make<IconLabel>("CoinBigIcon", COIN_SIZE, std::to_string(Config::DAILY_REWARD().getReward(day, isVIP)));
  // Done before the amount is aligned, so that the alignment works with its final size.
  DisplayUtil::restrain(amount.get(), background->width() - CARD_MARGIN);
  addTogether(amount.get(), background.get(), 0, -CARD_MARGIN * 2, Aligns::BOTTOM, Aligns::BOTTOM);

  if (state == HAS_REWARD) {
    addTogether(make<Icon>("CheckGreenIcon", CHECK_SIZE).get(), background.get(), 0, 0, Aligns::BOTTOM_RIGHT,
                Aligns::BOTTOM_RIGHT);
  }
  // Scales the whole card with everything on it, and happens before init() lays out the row.
  if (state == CURRENT_REWARD) setScale(TODAY_SCALE);
}

// The back is created first, so that the later parts are drawn over it. The size is set here for
// the base class, which centres the popup by it.
DailyRewardPopup::DailyRewardPopup() {
  popupWidth = POPUP_WIDTH;
  popupHeight = POPUP_HEIGHT;
  createBack();
  createDescription();
  createCardPanel();
  createRewardButton();
}

void DailyRewardPopup::createBack() {
  const auto back = NineSliceBitmapFactory::getYellowPopupBack();
  back->setSize(POPUP_WIDTH, POPUP_HEIGHT);
  addChild(back.get());
  DisplayUtil::add(Asset::getBitmap("YellowPopup_back_highlight").get(), this, MIDDLE, 0, Aligns::TOP);
  DisplayUtil::add(Asset::getLocaleBitmap("DailyLoginTitle").get(), this, MIDDLE, TITLE_Y, Aligns::TOP);
}

void DailyRewardPopup::createDescription() {
  const auto panel = NineSliceBitmapFactory::getYellowPopupFront();
  panel->setSize(PANEL_WIDTH, DESCRIPTION_HEIGHT);
  DisplayUtil::add(panel.get(), this, MIDDLE, DESCRIPTION_Y, Aligns::TOP);
  const auto text = GameTextField::createParagraph(Lang::getWord("popup", "daily_login_desc"),
                                                   Config::STYLE().popupField().withAlign(TextAlign::CENTER),
                                                   PANEL_WIDTH - 2 * CARD_MARGIN);
  addTogether(text.get(), panel.get(), 0, 0, Aligns::CENTER, Aligns::CENTER);
}

void DailyRewardPopup::createCardPanel() {
  // Kept as a member because init() takes the row's position from it.
  cardPanel = DrawUtil::createAndFillRoundRect(Palette::WHITE, PANEL_WIDTH, CARD_PANEL_HEIGHT, 1, CARD_PANEL_CORNER);
  DisplayUtil::add(cardPanel.get(), this, MIDDLE, CARD_PANEL_Y, Aligns::TOP);
}

void DailyRewardPopup::createRewardButton() {
  const auto back = NineSliceBitmapFactory::getButtonGreen();
  back->setSize(BUTTON_SIZE.x, BUTTON_SIZE.y);
  // Carries no listener of its own; the mediator attaches one through getRewardButton().
  rewardButton = make<Sprite>();
  rewardButton->setHandCursor(true);
  rewardButton->addChild(back.get());
  addTogether(
      GameTextField::createLabel(Lang::getWord("button", "get_daily_reward"), Config::STYLE().labelButton()).get(),
      back.get(), 0, 0, Aligns::CENTER, Aligns::CENTER);
  DisplayUtil::add(rewardButton.get(), this, MIDDLE, BUTTON_Y, Aligns::TOP);
}

// Meant to be called once, after construction, as each call adds a full set of cards. They go onto
// the popup itself, over the panel, and not into it.
void DailyRewardPopup::init(int today, bool isVIP) {
  using enum DailyRewardUnit::State;
  HLineLayout row(this, {.x = cardPanel->x(),
                         .y = cardPanel->y(),
                         .width = PANEL_WIDTH,
                         .height = CARD_PANEL_HEIGHT,
                         .align = Aligns::CENTER});
  for (int day = 0; day < Config::DAILY_REWARD().getRewardNum(); ++day) {
    // With today at 2, days 0 and 1 are HAS_REWARD, day 2 is CURRENT_REWARD and later ones are
    // FUTURE_REWARD. If today lies past the last reward, every card is HAS_REWARD.
    row.add(make<DailyRewardUnit>(day < today    ? HAS_REWARD
                                  : day == today ? CURRENT_REWARD
                                                 : FUTURE_REWARD,
                                  day, isVIP));
  }
  row.layout();
}

void DailyRewardPopupMediator::onRegister() {
  // Uses the same day and VIP state as the cards below, so the payment equals the amount on
  // today's card.
  coins = Config::DAILY_REWARD().getReward(player->loginDays(), player->isVIP());
  view->init(player->loginDays(), player->isVIP());
  addEventListener(view->getRewardButton(), PointerEvent::PRESS, {this, &DailyRewardPopupMediator::takeReward});
}

void DailyRewardPopupMediator::takeReward() {
  // The sum stops at the type's limit instead of overflowing.
  player->setCoin(saturatingAdd(player->coin(), coins));
  view->close();
}

}  // namespace velmora
