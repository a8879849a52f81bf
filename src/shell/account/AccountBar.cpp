/*
 * Draws one account as a line of captions above a coloured panel with four figures and a select
 * button. The constructor builds both bands once from the account held in the bar, and nothing
 * here redraws them. The flag isNew decides the caption and the background, and the click sends it
 * on in the event, so that a listener can tell the device's account from the server's.
 */
#include "shell/account/AccountBar.h"

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/utils/CurrencyFormatter.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/core/Clock.h"
#include "shell/account/AccountEvents.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/ButtonFactory.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr double PANEL_TOP = 34;
// The panel spans 34 to 108, so its centre line is at 71.
constexpr double PANEL_MIDDLE = (PANEL_TOP + AccountBar::HEIGHT) / 2;
constexpr double CAPTION_INSET = 8;
constexpr double PANEL_INSET = 16;
constexpr double FIGURE_GAP = 10;
constexpr int ICON_SIZE = 34;
constexpr int BUTTON_PADDING = 18;

struct Figure {
  std::string_view icon;
  // A pointer to member, so that one loop can read a different field for each figure; the field
  // has to be an int.
  int PlayerRecord::*amount;
  double width;
};

// With the inset of 16 and gaps of 10, the columns start at 16, 111, 271 and 386, and the last
// ends at 526. The button's right edge is at 664, which leaves it 138 before it meets the figures.
constexpr std::array FIGURES = {
    Figure{"LevelIcon", &PlayerRecord::level, 85}, Figure{"CoinIcon", &PlayerRecord::coin, 150},
    Figure{"CashIcon", &PlayerRecord::cash, 105}, Figure{"HomeValueIcon", &PlayerRecord::homeValue, 140}};

std::string formatTime(std::int64_t seconds) {
  const auto time = LocalTime::fromSeconds(seconds);
  return fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute,
                     time.second);
}

}  // namespace

// The parameter hides the member in here and has been moved from, so the account is read only in
// the two methods, which see the member.
AccountBar::AccountBar(AccountData account) : account(std::move(account)) {
  createCaption();
  createPanel();
}

void AccountBar::createCaption() {
  const auto& styles = Config::STYLE();
  const auto place = Lang::getWord("social_connect", account.isNew ? "new_account" : "pre_account");
  DisplayUtil::add(GameTextField::createLabel(place, styles.popupField().withColor(Palette::DARK_TEAL)).get(), this,
                   CAPTION_INSET, PANEL_TOP / 2, Aligns::LEFT);
  const auto lastLogin = Lang::getWord("social_connect", "last_login_time", formatTime(account.player.lastLoginTime));
  DisplayUtil::add(GameTextField::createLabel(lastLogin, styles.popupSmallField().withColor(Palette::WALNUT)).get(),
                   this, WIDTH - CAPTION_INSET, PANEL_TOP / 2, Aligns::RIGHT);
}

void AccountBar::createPanel() {
  const auto panel = account.isNew ? NineSliceBitmapFactory::getWhiteBG() : NineSliceBitmapFactory::getYellowBG();
  panel->setSize(WIDTH, HEIGHT - PANEL_TOP);
  DisplayUtil::add(panel.get(), this, 0, PANEL_TOP);

  double left = PANEL_INSET;
  for (const auto& [icon, amount, width] : FIGURES) {
    const auto label = make<IconLabel>(icon, ICON_SIZE, CurrencyFormatter::format(account.player.*amount),
                                       Config::STYLE().popupField());
    DisplayUtil::restrain(label.get(), width);
    DisplayUtil::add(label.get(), this, left, PANEL_MIDDLE, Aligns::LEFT);
    // Advances by the column's width and not by the label's, so figures line up from row to row
    // whatever the amounts are.
    left += width + FIGURE_GAP;
  }

  const auto button =
      ButtonFactory::createLabelButton(Lang::getWord("social_connect", "select_button"), BUTTON_PADDING);
  button->addEventListener(PointerEvent::CLICK, {this, &AccountBar::select});
  DisplayUtil::add(button.get(), this, WIDTH - PANEL_INSET, PANEL_MIDDLE, Aligns::RIGHT);
}

void AccountBar::select() {
  // isNew fills the event's onDevice, the one thing that tells the rows apart when both carry the
  // same uid.
  emit(AccountEvent::SELECT_ACCOUNT, account.player.uid, account.player.level, account.isNew);
}

}  // namespace velmora
