/*
 * Shows the packs as a grid of cards under a header band that tells of the offer, and passes a
 * picked pack on. The status and creation time are fixed at construction, so an open popup keeps
 * its offer text and bonuses even if the day changes. A press on a card bubbles up to the view,
 * where the mediator catches it, closes the popup and sends the payment message.
 */
#include "economy/payment/PaymentPopup.h"

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "economy/payment/PaymentBar.h"
#include "economy/payment/PaymentEvents.h"
#include "platform/core/Clock.h"
#include "shell/messages/Messages.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr Rect PANEL{20, 119, 889, 370};
// The panel's left margin is reused on the right and at the bottom: 20 + 889 + 20 = 929 wide, 119
// + 370 + 20 = 509 high.
constexpr int WIDTH = static_cast<int>(PANEL.right() + PANEL.x);
constexpr int HEIGHT = static_cast<int>(PANEL.bottom() + PANEL.x);
/// Between the corners, of which one holds the cross.
constexpr Rect BAND = Rect::between(70, 28, WIDTH - 70, PANEL.y - 14);
constexpr double BAND_PADDING = 10;
constexpr int COLUMNS = 5;
constexpr Point FIRST_PACK{12, 20};
// Steps of 176 by 177. The fifth card ends at 12 + 4 * 176 + 161 = 877, inside the panel's 889, so
// a wider card or gap calls for a new look at COLUMNS.
constexpr Point PACK_STEP{PaymentBar::WIDTH + 15, PaymentBar::HEIGHT + 20};
/// From the pack's top right corner, which the tag overhangs.
constexpr Point TAG_OFFSET{6, -13};

/// By the place in the list, counted from 1; empty for most.
std::string_view tagAt(int place) {
  // With five columns, places 3 and 8 are the middle of the first and second rows, and 5 and 10
  // are their ends. A change of COLUMNS or of the pack order moves the tags.
  if (place == 3 || place == 8) return "PayTagSellWell";
  return place == 5 || place == 10 ? "PayTagCostEffective" : "";
}

std::string dateText(std::int64_t moment, int daysLater) {
  const auto day = LocalTime::fromSeconds(moment);
  // The day may run past the end of the month; the trip through seconds turns 31 January plus 1
  // into 1 February. Noon keeps an hour's clock change from tipping the result into a neighbouring
  // date.
  const LocalTime noon{.year = day.year, .month = day.month, .day = day.day + daysLater, .hour = 12};
  const auto date = LocalTime::fromSeconds(noon.toSeconds());
  return fmt::format("{}.{}.{}", date.year, date.month, date.day);
}

}  // namespace

PaymentPopup::PaymentPopup(PaymentStatus status, std::int64_t createTime)
    : NormalPopup(WIDTH, HEIGHT, Lang::getWord("popup", "payment_title")), status(status), createTime(createTime) {}

void PaymentPopup::createBG() {
  NormalPopup::createBG();
  backGround->front()->setSize(PANEL.width, PANEL.height);
  backGround->front()->moveTo(PANEL.topLeft());
}

void PaymentPopup::createContent() {
  // The header band lies where the title would be, so the title is hidden.
  titleBM->setVisible(false);
  createHeader();
  createPacks();
}

void PaymentPopup::createHeader() {
  addNew<Shape>()->graphics().drawRoundRect(BAND, 18, Fill{.color = Palette::CREAM},
                                            Stroke{.color = Palette::SUN, .width = 3});
  auto style = Config::STYLE().popupField().withAlign(TextAlign::CENTER);
  std::string text = Lang::getWord("popup", "payment_discount");
  if (status != PaymentStatus::NORMAL) {
    const bool isLastDay = status == PaymentStatus::DOUBLE_LAST_DAY;
    // The two dates are the creation day and the day after, the same span in which
    // checkPaymentStatus grants the double.
    text = Lang::getWord("popup", isLastDay ? "payment_lastday" : "payment_double", dateText(createTime, 0),
                         dateText(createTime, 1));
    // The style is a local copy, so the smaller size stays with this text.
    if (isLastDay) style.size -= 2;
  }
  DisplayUtil::add(GameTextField::createParagraph(text, style, BAND.width - 2 * BAND_PADDING).get(), this,
                   BAND.center().x, BAND.center().y, Aligns::CENTER);
}

void PaymentPopup::createPacks() {
  int index = 0;
  for (const PaymentUnit& pack : Config::PAYMENT().paymentUnitList()) {
    auto bar = contentContainer->addNew<PaymentBar>(pack, status);
    // The index counts from 0 and tagAt from 1, which is why it is incremented in the call below.
    // Index 7 gives row 1, column 2, and then place 8.
    const auto [row, column] = std::div(index, COLUMNS);
    bar->moveTo(FIRST_PACK + Point{column * PACK_STEP.x, row * PACK_STEP.y});
    if (const auto tag = tagAt(++index); !tag.empty()) {
      DisplayUtil::add(Asset::getLocaleBitmap(tag).get(), bar.get(), PaymentBar::WIDTH + TAG_OFFSET.x, TAG_OFFSET.y,
                       Aligns::TOP_RIGHT);
    }
  }
}

void PaymentPopupMediator::onRegister() {
  addEventListener(view, PaymentEvent::CLICK_PAY_BUTTON, {this, &PaymentPopupMediator::buy});
}

void PaymentPopupMediator::buy(PaymentEvent& event) {
  // The event ends here and goes on as a message instead. It holds its own copy of the pack, so
  // the pack can still be read after the view is closed.
  event.stopImmediatePropagation();
  view->close();
  dispatchMessage(CommonMessage::PAYMENT_MESSAGE, &event);
}

}  // namespace velmora
