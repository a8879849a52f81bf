/*
 * Builds a small untitled frame around one wrapped message, with an optional cross and confirm
 * button. `build` first grows the height for the text, then lets `NormalPopup` make the frame at
 * that height, then adds the buttons and the message. `wrapMessage` makes a new field at each
 * call: one is made just to be measured, a later one is shown.
 */
#include "ui/popup/MessagePopup.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/button/ButtonFactory.h"

namespace velmora {
namespace {

constexpr int BUTTON_PADDING = 20;
constexpr int MESSAGE_X = 2 * MessagePopup::PADDING;
constexpr int MESSAGE_Y_BELOW_CROSS = 50;
/// The least room between the message and the top or bottom of its panel.
constexpr int MESSAGE_MARGIN = 12;
constexpr int HIGHEST_MESSAGE_Y = MiniPopupBG::PADDING + MESSAGE_MARGIN;

}  // namespace

MessagePopup::MessagePopup(std::string message, MessageOptions options)
    : NormalPopup(options.width, options.height), message(std::move(message)), options(std::move(options)) {}

void MessagePopup::build() {
  growForMessage();
  NormalPopup::build();
  createButtons();
  createMessage();
}

Ref<GameTextField> MessagePopup::wrapMessage(double width) const {
  return GameTextField::createParagraph(message, Config::STYLE().popupField().withAlign(options.textAlign), width);
}

// Without a cross, a text 100 high needs 27 + 100 + 82 = 209, so a box of 180 grows to 209. With
// one, the text starts at 50 and the box grows to 232.
void MessagePopup::growForMessage() {
  const int top = options.hasCancel ? MESSAGE_Y_BELOW_CROSS : HIGHEST_MESSAGE_Y;
  const int textHeight = static_cast<int>(wrapMessage(popupWidth - 2 * MESSAGE_X)->height());
  const int below = MESSAGE_MARGIN + MiniPopupBG::PADDING + MiniPopupBG::PADDING_BOTTOM;
  popupHeight = std::max(popupHeight, top + textHeight + below);
}

void MessagePopup::createBG() { backGround = addNew<MiniPopupBG>(popupWidth, popupHeight); }

void MessagePopup::createButtons() {
  // The frame makes a cross just for titled popups, and this one has no title.
  if (options.hasCancel) {
    createCloseButton();
    closeButton->setY(0);
  }
  if (!options.hasConfirm) return;
  const std::string label = options.button.empty() ? Lang::getWord("button", "confirm") : options.button;
  confirmButton = ButtonFactory::createLabelButton(label, BUTTON_PADDING);
  DisplayUtil::add(confirmButton.get(), this, popupWidth / 2.0, popupHeight - BUTTON_BOTTOM, Aligns::BOTTOM);
  confirmButton->addEventListener(PointerEvent::CLICK, {this, &MessagePopup::confirmButton_clickHandler});
}

void MessagePopup::createMessage() {
  messageField = wrapMessage(popupWidth - 2 * MESSAGE_X);
  // In a box of 180 the panel is 95 high and starts at 15, so a text 35 high goes to 15 + 30 = 45.
  const double centredY = contentContainer->y() + (contentHeight - messageField->height()) / 2;
  DisplayUtil::add(messageField.get(), this, MESSAGE_X, options.hasCancel ? MESSAGE_Y_BELOW_CROSS : centredY);
}

void MessagePopup::centerMessage(double width) {
  messageField = wrapMessage(width);
  // A box as wide as its longest line centres a left-aligned text too.
  messageField->setWidth(std::min(width, std::ceil(messageField->textWidth()) + 2 * TextField::GUTTER + 1));
  DisplayUtil::addTogether(messageField.get(), backGround->front(), 0, 0, Aligns::CENTER, Aligns::CENTER, this);
}

// Listeners of `confirmed` are called before the popup closes.
void MessagePopup::confirmButton_clickHandler() {
  confirmed.dispatch();
  close();
}

}  // namespace velmora
