/*
 * Builds a popup with one card for each part an item needs, showing how many are owned and what
 * the rest cost. The constructor makes the cards and createContent places them above the two
 * buttons. Nothing is paid or stored here: presses only emit events, and whoever handles them
 * calls setOwned on the cards and then updateButtonStatus, which adds up the costs anew.
 */
#include "house/parts/ItemPartsPopup.h"

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/layout/LineLayout.h"
#include "base/popup/PopupManager.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "house/parts/PartIcon.h"
#include "houseview/item/Item.h"
#include "shell/Game.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/button/LabelButton.h"
#include "ui/popup/MessagePopup.h"

namespace velmora {
namespace {

constexpr int POPUP_WIDTH = 850;
constexpr int POPUP_HEIGHT = 450;
constexpr Rect CARD{0, 0, 205, 170};
constexpr double CARD_RADIUS = 18;
constexpr double CARD_PADDING = 8;
constexpr double CARD_GAP = 20;
// The heights at which the cards and the buttons are centred. Cards 170 high around 130 reach from
// 45 to 215.
constexpr double CARDS_MIDDLE = 130;
constexpr double BUTTONS_MIDDLE = 285;
constexpr double BUTTON_GAP = 60;
constexpr int BUTTON_PADDING = 22;

}  // namespace

ItemPart::ItemPart(NeededPart needed, int owned) : part(std::move(needed)) {
  setName(part.gid);
  graphics().drawRoundRect(CARD, CARD_RADIUS, Fill{Palette::WHITE}, Stroke{.color = Palette::SAND, .width = 2});
  const auto icon = make<PartIcon>(part.gid);
  DisplayUtil::add(icon.get(), this, CARD_PADDING, CARD_PADDING);

  const double textLeft = DisplayUtil::right(icon.get());
  // Half a padding stays free on the right: with the icon ending at 102, the text gets 205 - 102 -
  // 4 = 99.
  const double textWidth = CARD.width - textLeft - CARD_PADDING / 2;
  // A part that the catalogue lacks still gets its card, with an empty name.
  const ItemVO* vo = Config::ITEMS().getItemVO(part.gid);
  const auto name =
      GameTextField::createParagraph(vo != nullptr ? vo->name() : "", Config::STYLE().unitItemName(), textWidth);
  DisplayUtil::add(name.get(), this, textLeft, icon->y() + icon->height() / 3, Aligns::LEFT);
  amount = GameTextField::createFitted("", Config::STYLE().popupHeadField().withAlign(TextAlign::CENTER), textWidth);
  DisplayUtil::add(amount.get(), this, textLeft, DisplayUtil::bottom(icon.get()), Aligns::BOTTOM_LEFT);

  requestButton = addNew<LabelButton>(Lang::getWord("friendslist", "request"), 18, LabelButton::BLUE_BUTTON);
  requestButton->addEventListener(PointerEvent::CLICK, {this, [this] { emit(ItemPartsEvent::REQUEST_PART, this); }});
  DisplayUtil::locate(requestButton.get(), CARD_PADDING, CARD.height - CARD_PADDING, Aligns::BOTTOM_LEFT);
  buyButton = addNew<IconLabelButton>("CashIcon", "");
  buyButton->addEventListener(PointerEvent::CLICK, {this, [this] { emit(ItemPartsEvent::BUY_SINGLE_PART, this); }});

  checkMark = Asset::getBitmap("CorrectMarkIcon");
  DisplayUtil::add(checkMark.get(), this, DisplayUtil::right(icon.get()), DisplayUtil::bottom(icon.get()),
                   Aligns::BOTTOM_RIGHT);
  // Comes last, because it fills in the amount and the price and switches the buttons and the
  // check mark made above.
  setOwned(owned);
}

void ItemPart::setOwned(int owned) {
  // Surplus parts are cut off, so the cost cannot fall below zero. Of 5 needed, owning 2 shows 2/5
  // and costs 3 * 2 = 6, while owning 7 shows 5/5 and costs 0.
  _current = std::min(owned, total());
  const bool full = _current == total();
  amount->setText(fmt::format("{}/{}", _current, total()));
  buyButton->setText(std::to_string(cost()));
  // The new price may change the button's width, so its right edge is put back in the corner.
  DisplayUtil::locate(buyButton.get(), CARD.width - CARD_PADDING, CARD.height - CARD_PADDING, Aligns::BOTTOM_RIGHT);
  requestButton->setEnabled(!full);
  buyButton->setEnabled(!full);
  checkMark->setVisible(full);
}

ItemPartsPopup::ItemPartsPopup(Item* item, PartsModel* parts)
    : NormalPopup(POPUP_WIDTH, POPUP_HEIGHT, Lang::getWord("itemParts", "title")), _item(share(item)) {
  // The amounts are read once. The popup does not keep the model, so a later change reaches a card
  // only through setOwned.
  for (const NeededPart& part : partsOf(item->vo()))
    cards.push_back(make<ItemPart>(part, parts->getPartsAmount(part.gid)));
}

void ItemPartsPopup::createContent() {
  const auto row = make<Sprite>();
  HLineLayout line(row.get(), {.horizontalGap = CARD_GAP});
  line.add(cards);
  line.layout();
  DisplayUtil::add(row.get(), contentContainer.get(), contentWidth / 2.0, CARDS_MIDDLE, Aligns::CENTER);

  buyAllButton = contentContainer->addNew<IconLabelButton>("CashIcon", "", BUTTON_PADDING);
  buyAllButton->addEventListener(PointerEvent::CLICK, {this, &ItemPartsPopup::confirmBuyAll});
  buildButton = make<LabelButton>(Lang::getWord("button", "build_right_now"), BUTTON_PADDING, LabelButton::BLUE_BUTTON);
  buildButton->addEventListener(PointerEvent::CLICK, {this, [this] { emit(ItemPartsEvent::BUILD_NOW); }});
  // The two buttons face each other across the middle. With a content width of 800, this one
  // starts at 430 and the other ends at 370.
  DisplayUtil::add(buildButton.get(), contentContainer.get(), (contentWidth + BUTTON_GAP) / 2, BUTTONS_MIDDLE,
                   Aligns::LEFT);
  updateButtonStatus();
}

Item& ItemPartsPopup::item() const { return *_item; }

int ItemPartsPopup::totalCost() const {
  int total = 0;
  for (const auto& card : cards) total += card->cost();
  return total;
}

void ItemPartsPopup::updateButtonStatus() {
  // A cost of 0 means that no card lacks a part, so exactly one of the two buttons is enabled.
  const int cost = totalCost();
  const std::string word = Lang::getWord("button", "buy_all");
  buyAllButton->setText(cost > 0 ? fmt::format("{} {}", cost, word) : word);
  // Placed by its right edge after the text is set, so that a longer price grows away from the
  // other button.
  DisplayUtil::locate(buyAllButton.get(), (contentWidth - BUTTON_GAP) / 2, BUTTONS_MIDDLE, Aligns::RIGHT);
  buyAllButton->setEnabled(cost > 0);
  buildButton->setEnabled(cost == 0);
}

void ItemPartsPopup::confirmBuyAll() {
  // The listener holds the question as a plain pointer, since a Ref in its own listener would keep
  // it alive in a circle.
  const auto question = make<MessagePopup>(Lang::getWord("itemParts", "buy_all_confirm", totalCost()),
                                           MessageOptions{.width = 460, .height = 200});
  // Once the question is gone, so that it does not lie under the answer to too little cash.
  question->confirmed.addOnce({this, [this, shown = question.get()] {
                                 shown->close();
                                 emit(ItemPartsEvent::BUY_ALL_PART);
                               }});
  Game::popupManager().addToStack(question.get());
}

}  // namespace velmora
