/*
 * Sizes and fills the popups for connecting and for choosing between accounts. The two list popups
 * share AccountListPopup, whose height grows with the number of accounts: panelHeight gives the
 * inner panel, and each subclass adds as frameHeight what its own frame takes up. The constructor
 * and createContent both call panelHeight, which keeps the popup and its panel in step.
 */
#include "shell/account/AccountPopups.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/button/ButtonFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr int MARGIN = 20;

constexpr int CONNECT_WIDTH = 620;
constexpr int CONNECT_HEIGHT = 440;
constexpr double CONNECT_LOGO_SIZE = 300;
constexpr double PARAGRAPH_GAP = 6;

// A row of 680 with a margin of 20 on both sides makes 720, and the frame's padding comes on top
// of that.
constexpr int LIST_WIDTH = AccountBar::WIDTH + 2 * (MARGIN + NormalPopupBG::PADDING);
// Fixed, since the list ignores where addIntroduction says the text ends; longer wording needs a
// larger value here.
constexpr int ROWS_TOP = 92;
constexpr int ROW_PITCH = AccountBar::HEIGHT + 12;
constexpr int LIST_BOTTOM = 8;
constexpr int CANCEL_ROW_HEIGHT = 80;
constexpr int CANCEL_PADDING = 20;

// Two accounts give 92 + 2 * 120 + 8 = 340. The last row ends at 320, so 20 stay free beneath it,
// as much as MARGIN at the sides.
int panelHeight(const std::vector<AccountData>& accounts) {
  return ROWS_TOP + static_cast<int>(accounts.size()) * ROW_PITCH + LIST_BOTTOM;
}

/// Two centred paragraphs at the top of a panel. Answers where they end.
double addIntroduction(Sprite* panel, int panelWidth, const std::string& lead, const std::string& detail) {
  const double width = panelWidth - 2 * MARGIN;
  const auto& styles = Config::STYLE();
  const auto first =
      GameTextField::createParagraph(lead, styles.popupField().withBold().withAlign(TextAlign::CENTER), width);
  const auto second = GameTextField::createParagraph(
      detail, styles.popupSmallField().withColor(Palette::WALNUT).withAlign(TextAlign::CENTER), width);
  DisplayUtil::add(first.get(), panel, MARGIN, MARGIN);
  DisplayUtil::add(second.get(), panel, MARGIN, DisplayUtil::bottom(first.get()) + PARAGRAPH_GAP);
  return DisplayUtil::bottom(second.get());
}

}  // namespace

ConnectSocialPopup::ConnectSocialPopup()
    : NormalPopup(CONNECT_WIDTH, CONNECT_HEIGHT, Lang::getWord("friendslist", "connect_title")) {}

void ConnectSocialPopup::createContent() {
  const double top =
      addIntroduction(contentContainer.get(), contentWidth, Lang::getWord("friendslist", "platform_connect"),
                      Lang::getWord("friendslist", "select_platform"));
  _connectButton = Asset::getSprite("ConnectLogoFB_EN");
  _connectButton->setHandCursor(true);
  DisplayUtil::restrain(_connectButton.get(), CONNECT_LOGO_SIZE);
  // Centred in what the introduction leaves free: if the text ends at 100 in a content height of
  // 400, the logo's centre is at 250.
  DisplayUtil::add(_connectButton.get(), contentContainer.get(), contentWidth / 2.0, (top + contentHeight) / 2,
                   Aligns::CENTER);
}

// The base class is initialized before the member, so panelHeight still sees the full list; only
// afterwards is the parameter moved away.
AccountListPopup::AccountListPopup(std::vector<AccountData> accounts, int frameHeight, std::string title)
    : NormalPopup(LIST_WIDTH, panelHeight(accounts) + frameHeight, std::move(title)), accounts(std::move(accounts)) {}

void AccountListPopup::createContent() {
  backGround->front()->setHeight(panelHeight(accounts));
  addIntroduction(contentContainer.get(), contentWidth, Lang::getWord("social_connect", "select_account_content"),
                  Lang::getWord("social_connect", "select_account_notice"));
  double top = ROWS_TOP;
  for (const auto& account : accounts) {
    DisplayUtil::add(make<AccountBar>(account).get(), contentContainer.get(), MARGIN, top);
    top += ROW_PITCH;
  }
}

// The frame needs room for a title above the panel and for the strip with the cancel button below
// it.
SelectAccountPopup::SelectAccountPopup(std::vector<AccountData> accounts)
    : AccountListPopup(std::move(accounts), NormalPopupBG::PADDING_TOP_HAS_TITLE + CANCEL_ROW_HEIGHT,
                       Lang::getWord("friendslist", "select_account")) {}

void SelectAccountPopup::createContent() {
  AccountListPopup::createContent();
  _cancelBindButton =
      ButtonFactory::createOrangeLabelButton(Lang::getWord("social_connect", "cancel_bind"), CANCEL_PADDING);
  // Placed on the popup itself, because the strip lies outside the panel; half of its 80 puts the
  // button's centre 40 above the bottom edge.
  DisplayUtil::add(_cancelBindButton.get(), this, popupWidth / 2.0, popupHeight - CANCEL_ROW_HEIGHT / 2.0,
                   Aligns::CENTER);
}

// Without a title or a cancel button, the frame needs just its padding above and below.
RecoverDataPopup::RecoverDataPopup(std::vector<AccountData> accounts)
    : AccountListPopup(std::move(accounts), 2 * NormalPopupBG::PADDING) {}

}  // namespace velmora
