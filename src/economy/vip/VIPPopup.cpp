/*
 * Builds a popup in two stages: the constructor fixes its size, and setVIPStatus makes the content
 * once the mediator hands over the player's status. The content stacks downwards, each part placed
 * from the one above: the status text, the row of offers, and a description box that takes the
 * height left. A click on an offer emits its cash price and days, and the mediator forwards that
 * event as a message.
 */
#include "economy/vip/VIPPopup.h"

#include <algorithm>
#include <span>

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "economy/vip/VIPEvent.h"
#include "shell/messages/Messages.h"
#include "shell/player/PlayerModel.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/button/ButtonFactory.h"
#include "ui/button/IconButton.h"
#include "ui/popup/PopupBG.h"
#include "ui/text/GameTextField.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr int WIDTH = 820;
constexpr int HEIGHT = 500;
/// Makes room for the title picture, part of which stands above the frame, so that its crown stays below the counters.
constexpr double DROP = 66;
/// The middle of the title picture, below the popup's top.
constexpr double TITLE_MIDDLE = 18;
/// The title's word stands on the picture's ribbon, whose band is this far below the picture's middle.
constexpr double TITLE_WORD_DROP = 18;
constexpr double TITLE_WORD_WIDTH = 190;
constexpr int TITLE_WORD_SIZE = 42;
// In the popup's own coordinates this runs from 20 to 800 across and from 72 to 480 down, so the
// frame's front is 780 by 408. The space above it is for the title.
constexpr Rect PANEL = Rect::between(20, 72, WIDTH - 20, HEIGHT - 20);
constexpr Rect INNER = PANEL.grown(-18);
constexpr double CLOSE_BUTTON_MARGIN = 10;
constexpr int OFFERS = 3;
constexpr double OFFERS_TOP_GAP = 10;
constexpr double OFFER_GAP = 40;
constexpr double DESCRIPTION_GAP = 16;
constexpr double DESCRIPTION_PADDING = 26;
constexpr double DESCRIPTION_LEADING = 7;

std::string statusText(VIPStatus status, const std::string& expiry) {
  // The expiry is put into a text that may hold markup, so it is escaped to be shown as plain
  // characters. The other two statuses have no date to show.
  if (status == VIPStatus::IS_VIP) return Lang::getWord("jobs", "vip_top_1", escapeMarkup(expiry));
  return Lang::getWord("jobs", status == VIPStatus::IS_NOT_VIP ? "vip_top_2" : "vip_top_3");
}

}  // namespace

VIPPopup::VIPPopup() {
  popupWidth = WIDTH;
  popupHeight = HEIGHT;
}

void VIPPopup::addTo(Sprite* container) {
  AbstractPopup::addTo(container);
  // The shift is relative, so it has to follow the base call, which gives the popup its place.
  moveBy(0, DROP);
}

void VIPPopup::setVIPStatus(VIPStatus status, const std::string& expiry) {
  // The frame must be the first child, because later children are drawn over earlier ones and its
  // background would cover the texts and buttons.
  createFrame();
  const auto style = Config::STYLE().popupField().withAlign(TextAlign::CENTER);
  const auto statusField = GameTextField::createParagraph(statusText(status, expiry), style, INNER.width);
  DisplayUtil::add(statusField.get(), this, INNER.x, INNER.y);
  const auto offers = createOffers();
  DisplayUtil::addTogether(offers.get(), statusField.get(), 0, OFFERS_TOP_GAP, Aligns::TOP, Aligns::BOTTOM);
  // The box starts where the offers really end, so a status text that wraps to more lines pushes
  // both down and makes the box lower.
  createDescription(DisplayUtil::bottom(offers.get()) + DESCRIPTION_GAP);
}

void VIPPopup::createFrame() {
  NineSliceBitmap* front = addNew<AbstractPopupBG>(WIDTH, HEIGHT, PopupStyle::YELLOW)->front();
  front->setSize(PANEL.width, PANEL.height);
  front->moveTo(PANEL.topLeft());
  DisplayUtil::add(Asset::getBitmap("VIPPopupTitle").get(), this, WIDTH / 2.0, TITLE_MIDDLE, Aligns::CENTER);
  const auto wordStyle = Config::STYLE()
                             .labelButton()
                             .withSize(TITLE_WORD_SIZE)
                             .withRim(Palette::DARK_PERIWINKLE)
                             .withAlign(TextAlign::CENTER);
  const auto word = GameTextField::createFitted(Lang::getWord("badge", "vip"), wordStyle, TITLE_WORD_WIDTH);
  DisplayUtil::add(word.get(), this, WIDTH / 2.0, TITLE_MIDDLE + TITLE_WORD_DROP, Aligns::CENTER);

  const auto closeButton = ButtonFactory::createCloseButton();
  DisplayUtil::add(closeButton.get(), this, WIDTH - CLOSE_BUTTON_MARGIN, CLOSE_BUTTON_MARGIN, Aligns::TOP_RIGHT);
  closeButton->addEventListener(PointerEvent::CLICK, {this, &VIPPopup::close});
}

Ref<Sprite> VIPPopup::createOffers() {
  auto row = make<Sprite>();
  double x = 0;
  const std::span prices(Config::VIP().vipPrices());
  // Asking a span for more elements than it has is undefined, hence the smaller of the two counts:
  // two configured prices give two buttons, and a fourth price is left out.
  for (const VIPPrice& offer : prices.first(std::min<std::size_t>(OFFERS, prices.size()))) {
    const auto price = make<IconLabel>("CashBigIcon", 38, std::to_string(offer.cash), Config::STYLE().labelButton());
    const auto button = make<IconButton>(Lang::getWord("time", "day", offer.days), price.get(), 18);
    // The offer is captured by value, so the listener keeps its own price and days after the loop
    // has moved on.
    button->addEventListener(PointerEvent::CLICK,
                             {this, [this, offer] { emit(VIPEvent::PAY_VIP, offer.cash, offer.days); }});
    DisplayUtil::add(button.get(), row.get(), x);
    // Labels differ in length, so the next button starts from this one's real width rather than
    // from a fixed column.
    x += button->width() + OFFER_GAP;
  }
  return row;
}

void VIPPopup::createDescription(double top) {
  const Rect box = Rect::between(INNER.x, top, INNER.right(), INNER.bottom());
  // The box is added before the description so that it lies behind the text.
  addNew<Shape>()->graphics().drawRoundRect(box, 16, Fill{.color = Palette::WHITE},
                                            Stroke{.color = Palette::SAND, .width = 2});

  const auto description = GameTextField::createParagraph(
      Lang::getWord("jobs", "vip_desc"), Config::STYLE().normalField(), box.width - 2 * DESCRIPTION_PADDING);
  // The format is a copy, which has no effect until it is set again. That must happen before the
  // field is centred, because the leading changes the field's height.
  TextFormat format = description->format();
  format.leading = DESCRIPTION_LEADING;
  description->setFormat(format);
  DisplayUtil::add(description.get(), this, box.center().x, box.center().y, Aligns::CENTER);
}

void VIPPopupMediator::onRegister() {
  // The status is read once, at registration; the texts do not follow a later change of the
  // player's membership.
  view->setVIPStatus(player->vipStatus(), player->vipExpire());
  bindEventToMessage(view, VIPEvent::PAY_VIP, CommonMessage::PAY_VIP_MESSAGE);
}

}  // namespace velmora
