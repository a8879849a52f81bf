/*
 * Shows the parts on pages and gives the tapped one to a single friend, with no step to confirm. A
 * tap bubbles from the cell to the popup, which keeps the part's id and then signals the mediator.
 * The mediator reads the id back from the popup, calls the server, and marks the gift in the log
 * only on success.
 */
#include "social/gifts/SelectGiftPopup.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "house/parts/PartIcon.h"
#include "shell/Game.h"
#include "shell/server/IServer.h"
#include "social/gifts/FreeGiftLogModel.h"
#include "social/gifts/GiftNotices.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr int ICON_SIZE = 118;
constexpr double NOTICE_MIDDLE = 50;
constexpr FlipPageOptions PAGE{.pageWidth = 690, .startX = 55, .startY = -30, .gap = 36};
constexpr double PAGE_Y = 135;

}  // namespace

void GiftPageCell::reset(const std::string& gid) {
  // Clearing first lets a cell be filled again without keeping the former icon and name.
  removeChildren();
  icon = addNew<PartIcon>(gid, PartIcon::Look::HAS_BORDER, ICON_SIZE);
  const auto style = Config::STYLE().normalField().withAlign(TextAlign::CENTER);
  // The id must be one that the item configuration knows; the popup takes its ids from that same
  // configuration.
  const auto name = GameTextField::createFitted(Config::ITEMS().getItemVO(gid)->name(), style, ICON_SIZE);
  DisplayUtil::addTogether(name.get(), icon.get(), 0, 6, Aligns::TOP, Aligns::BOTTOM);
}

void GiftPageCell::onClick() {
  // The mark flips with each tap, but CHANGE goes out either way, so tapping a marked part gives
  // it again.
  icon->setSelected(!icon->selected());
  emit(Event::CHANGE, Bubbles::YES);
}

const std::string& GiftPageCell::gid() const { return icon->gid(); }

SelectGiftPopup::SelectGiftPopup(std::string toFriendUid)
    : NormalPopup(750, 400, Lang::getWord("freegift", "selecte_gift")), toFriendUid(std::move(toFriendUid)) {}

void SelectGiftPopup::createContent() {
  const auto notice =
      GameTextField::createParagraph(Lang::getWord("freegift", "selecte_gift_notice"),
                                     Config::STYLE().popupField().withAlign(TextAlign::CENTER), PAGE.pageWidth);
  DisplayUtil::add(notice.get(), contentContainer.get(), contentWidth / 2.0, NOTICE_MIDDLE, Aligns::CENTER);

  const auto& parts = Config::ITEMS().virtualItemList();
  if (parts.empty()) return;
  DisplayUtil::add(FlipPage::create<GiftPageCell>(parts, PAGE).get(), contentContainer.get(),
                   (contentWidth - PAGE.pageWidth) / 2.0, PAGE_Y);
  addEventListener(Event::CHANGE, {this, &SelectGiftPopup::onCellTapped});
}

void SelectGiftPopup::onCellTapped(const Event& change) {
  // The target is the cell that raised the event, not the popup that listens. The id must be
  // stored before the signal, since give() reads it from there.
  _selectedGiftId = change.targetAs<GiftPageCell>()->gid();
  selectedSignal.dispatch();
}

void SelectGiftPopupMediator::onRegister() {
  addSignalListener(view->selectedSignal, {this, &SelectGiftPopupMediator::give});
}

void SelectGiftPopupMediator::give() {
  server->call(CallName::SEND_GIFT, {{"part", view->selectedGiftId()}, {"fuids", Json::array({view->toFriendUid})}},
               {this, &SelectGiftPopupMediator::onGiven}, {this, &SelectGiftPopupMediator::onRefused});
}

void SelectGiftPopupMediator::onGiven() {
  giftLog->markSended(view->toFriendUid);
  Game::popupManager().popup(GiftNotices::success("send_gift_success").get());
}

void SelectGiftPopupMediator::onRefused(const ServerCallSignal& reply) {
  // SendGiftCommand checks the limits only before this popup opens, so repeated taps can still run
  // into the server's limit.
  if (reply.code() == ServerCode::MAX_SEND) Game::popupManager().popup(GiftNotices::noGiftsLeft().get());
}

}  // namespace velmora
