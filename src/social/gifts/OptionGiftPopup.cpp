/*
 * Lets the player tick friends and asks them all for one part. On registration the mediator either
 * fills the popup with friends, after waiting for the list if need be, or explains why nobody can
 * be asked. The popup has a single confirm signal, and the mediator ties it to asking or to a way
 * out, depending on what is shown. Ticks bubble up from the cells and switch the button on or off.
 * The log counts the requests only once the server has accepted them.
 */
#include "social/gifts/OptionGiftPopup.h"

#include "base/controls/Icon.h"
#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "house/parts/PartIcon.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/account/AccountPopups.h"
#include "shell/player/PlayerModel.h"
#include "shell/server/IServer.h"
#include "social/friends/FriendsModel.h"
#include "social/friendslist/Avatar.h"
#include "social/friendslist/FriendsPanel.h"
#include "social/gifts/FreeGiftLogModel.h"
#include "social/gifts/GiftNotices.h"
#include "ui/button/LabelButton.h"
#include "ui/info/InfoPart.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double AVATAR_SIZE = 100;
constexpr double CELL_WIDTH = 112;
constexpr Point PART_ICON{30, 18};
constexpr double NOTICE_GAP = 16;
constexpr FlipPageOptions PAGE{.pageWidth = 690, .startX = 55, .startY = -25, .gap = 6};
constexpr double PAGE_Y = 145;
constexpr double NONE_WIDTH = 650;
constexpr double NONE_MIDDLE = 180;

}  // namespace

FriendSelectorCell::FriendSelectorCell(const FriendData& data) : uid(data.uid()) {
  auto avatar = addNew<Avatar>(data.headURL(), AVATAR_SIZE, AVATAR_SIZE);
  avatar->moveTo((CELL_WIDTH - AVATAR_SIZE) / 2, 6);
  const auto style = Config::STYLE().normalField().withAlign(TextAlign::CENTER);
  // The name is escaped so that characters in it cannot act as markup.
  DisplayUtil::add(GameTextField::createFitted(escapeMarkup(data.name()), style, CELL_WIDTH).get(), this, 0,
                   DisplayUtil::bottom(avatar.get()) + 6);
  checkBox = make<Icon>("CheckBoxNormal");
  DisplayUtil::addTogether(checkBox.get(), avatar.get(), 6, 6, Aligns::BOTTOM_RIGHT, Aligns::BOTTOM_RIGHT);
  // The invisible rectangle gives the cell its full width of 112, 6 beyond the avatar on either
  // side. It comes last because its height is taken from the children already placed.
  graphics().drawRect({0, 0, CELL_WIDTH, localBounds().bottom()}, Fill{.alpha = 0});
}

void FriendSelectorCell::onClick() {
  // The state changes before the event goes out, because the popup's listener counts the ticked
  // cells at once.
  _selected = !_selected;
  checkBox->setSymbol(_selected ? "CheckBoxChecked" : "CheckBoxNormal");
  emit(Event::CHANGE, Bubbles::YES);
}

OptionGiftPopup::OptionGiftPopup(std::string gid)
    : NormalPopup(750, 450, Lang::getWord("freegift", "request_gift")), gid(std::move(gid)) {}

void OptionGiftPopup::createContent() {
  // The button does no more than dispatch confirmSignal; the mediator's listener decides what
  // follows.
  setButtonMode(popupTitle, {&confirmSignal, &Signal::dispatch});
  // Stays off until a friend is ticked or showNoneFriend() gives the button another use.
  okButton->setEnabled(false);

  auto icon = contentContainer->addNew<PartIcon>(gid, PartIcon::Look::HAS_BORDER);
  icon->moveTo(PART_ICON);
  const ItemVO* part = Config::ITEMS().getItemVO(gid);
  // The paragraph fills what is left beside the icon. If the icon ends at 100, then 100 + 16 + 30
  // = 146 comes off the width, the last 30 matching the margin left of the icon. A part that the
  // configuration lacks leaves the name empty.
  const auto notice = GameTextField::createParagraph(
      Lang::getWord("freegift", "request_gift_notice", part != nullptr ? part->name() : ""),
      Config::STYLE().popupField(), contentWidth - DisplayUtil::right(icon.get()) - NOTICE_GAP - PART_ICON.x);
  DisplayUtil::addTogether(notice.get(), icon.get(), NOTICE_GAP, 0, Aligns::LEFT, Aligns::RIGHT);
}

void OptionGiftPopup::fillFriendList(const std::vector<Ref<FriendData>>& candidates) {
  for (const auto& data : candidates) cells.push_back(make<FriendSelectorCell>(*data));
  // The page shares its cells with the popup's own list, so selectedUids() sees the ticks made on
  // the page.
  const auto page = make<FlipPage>(std::vector<Ref<PageCellBase>>(cells.begin(), cells.end()), PAGE);
  DisplayUtil::add(page.get(), contentContainer.get(), (contentWidth - PAGE.pageWidth) / 2.0, PAGE_Y);
  page->addEventListener(Event::CHANGE, {this, [this] { okButton->setEnabled(!selectedUids().empty()); }});
}

void OptionGiftPopup::showNoneFriend(const std::string& text, const std::string& label) {
  const auto style = Config::STYLE().popupHeadField().withSize(22).withAlign(TextAlign::CENTER);
  DisplayUtil::add(GameTextField::createParagraph(text, style, NONE_WIDTH).get(), contentContainer.get(),
                   contentWidth / 2.0, NONE_MIDDLE, Aligns::CENTER);
  okButton->setText(label);
  okButton->setEnabled(true);
  // The new label can change the button's width, so the row is centred again.
  DisplayUtil::centerX(buttonsContainer.get(), popupWidth / 2.0);
}

std::vector<std::string> OptionGiftPopup::selectedUids() const {
  std::vector<std::string> uids;
  for (const auto& cell : cells) {
    if (cell->selected()) uids.push_back(cell->uid);
  }
  return uids;
}

void OptionGiftPopupMediator::onRegister() {
  if (!player->hasConnected()) return offer("no_connect_notice", "suggest_connect", &OptionGiftPopupMediator::connect);
  if (friends->friendsList()) return fill();
  // The listener is in place before the refresh starts, so even an immediate update is heard.
  addSignalListener(friends->friendsDataUpdateSignal, {this, &OptionGiftPopupMediator::fill});
  friends->refreshFriendsList();
}

void OptionGiftPopupMediator::fill() {
  const FriendList list = friends->friendsList();
  // An update may come without a list; the listener then stays for the next one.
  if (!list) return;
  // Once there is a list, later updates must not fill the popup a second time.
  friends->friendsDataUpdateSignal.remove({this, &OptionGiftPopupMediator::fill});

  std::vector<Ref<FriendData>> candidates;
  // A friend who has reached the limit is left out: with a limit of 1, one request today is
  // enough.
  std::ranges::copy_if(*list, std::back_inserter(candidates), [this](const Ref<FriendData>& data) {
    return !data->isDefault() && giftLog->requestedCountToday(data->uid()) < Config::FREEGIFT().everyoneLimitTimes();
  });
  // This counts on the default friend being in the list. With a size of 2 or more and no
  // candidates, the others have all reached their limit, and the second text is shown.
  const bool hasOnlyDefaultFriend = list->size() == 1;
  if (hasOnlyDefaultFriend || candidates.empty()) {
    return offer(hasOnlyDefaultFriend ? "none_friend_notice" : "less_friend_notice", "suggest_friend",
                 &OptionGiftPopupMediator::showSuggestions);
  }
  view->fillFriendList(candidates);
  addSignalListener(view->confirmSignal, {this, &OptionGiftPopupMediator::ask});
}

void OptionGiftPopupMediator::offer(std::string_view noticeKey, std::string_view labelKey,
                                    void (OptionGiftPopupMediator::*wayOut)()) {
  view->showNoneFriend(Lang::getWord("freegift", noticeKey), Lang::getWord("freegift", labelKey));
  addSignalListener(view->confirmSignal, {this, wayOut});
}

void OptionGiftPopupMediator::connect() { Game::popupManager().popup(make<ConnectSocialPopup>().get()); }

void OptionGiftPopupMediator::showSuggestions() {
  Game::popupManager().removeAll();
  infoPart->openFriendsPanel();
  infoPart->friendsPanel->showSuggestFriendsPanel();
}

void OptionGiftPopupMediator::ask() {
  const auto uids = view->selectedUids();
  // Exactly the maximum still passes. Both refusals return before the popup closes, so the player
  // can untick some friends and try again.
  if (std::ssize(uids) > Config::FREEGIFT().maxSelectFriends())
    return Game::popupManager().addToStack(GiftNotices::tooManyTicked().get());
  // With a total of 20 and 18 already requested, two ticked friends pass and three are refused.
  if (std::ssize(uids) > Config::FREEGIFT().totalLimitTimes() - giftLog->requestedTodayAmount())
    return Game::popupManager().addToStack(GiftNotices::noRequestsLeft().get());

  server->call(CallName::REQUEST_GIFT, {{"part", view->gid}, {"fuids", uids}},
               {this, &OptionGiftPopupMediator::onAsked}, {this, &OptionGiftPopupMediator::onRefused});
  // Closes without waiting for the reply. onAsked() reads the selection again, so the cells must
  // keep their ticks after this.
  view->close();
}

void OptionGiftPopupMediator::onAsked() {
  // Each friend is marked singly, so one request to three friends is counted three times.
  for (const auto& uid : view->selectedUids()) giftLog->markRequest(uid);
  Game::popupManager().addToStack(GiftNotices::success("request_gift_success").get());
}

void OptionGiftPopupMediator::onRefused(const ServerCallSignal& reply) {
  // Other codes bring no popup. The log is left as it was in either case.
  if (reply.code() == ServerCode::MAX_ASK) Game::popupManager().addToStack(GiftNotices::noRequestsLeft().get());
}

}  // namespace velmora
