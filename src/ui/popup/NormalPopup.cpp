/*
 * Builds the frame shared by the popups: background, content container, title band, then the
 * content of the derived class. Each step uses what earlier ones made, so an override of one must
 * still leave its members set. `setButtonMode` adds its row afterwards, usually from
 * `createContent`, and needs the background to exist.
 */
#include "ui/popup/NormalPopup.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/button/ButtonFactory.h"

namespace velmora {
namespace {

constexpr double CLOSE_BUTTON_MARGIN = 10;
constexpr int BUTTON_PADDING = 20;
constexpr double BUTTON_GAP = 80;
/// From the popup's bottom edge to the middle of the button row.
constexpr double BUTTON_ROW_BOTTOM = 42;
/// What a titled popup's panel gives up for that row.
constexpr double BUTTON_ROW_HEIGHT = 60;

}  // namespace

// `popupTitleHeight` reads the member `popupTitle`, which is declared before it and so already
// set.
NormalPopup::NormalPopup(int width, int height, std::string title)
    : popupTitle(std::move(title)), popupTitleHeight(popupTitle.empty() ? 0 : NormalPopupBG::PADDING_TOP_HAS_TITLE) {
  popupWidth = width;
  popupHeight = height;
}

void NormalPopup::build() {
  createBG();
  createContentContainer();
  if (!popupTitle.empty()) {
    createText();
    createCloseButton();
  }
  createContent();
}

void NormalPopup::createBG() { backGround = addNew<NormalPopupBG>(popupWidth, popupHeight, !popupTitle.empty()); }

// For a titled popup of 750 by 450 the content is 710 by 350. The size is taken once, so later
// changes to the panel do not reach it.
void NormalPopup::createContentContainer() {
  const NineSliceBitmap* front = backGround->front();
  contentContainer = addNew<Sprite>();
  contentContainer->moveTo(front->position());
  contentWidth = static_cast<int>(front->width());
  contentHeight = static_cast<int>(front->height());
}

void NormalPopup::createText() {
  titleBM = GameTextField::createLabel(popupTitle, Config::STYLE().popupTitle())->toBitmap();
  DisplayUtil::add(titleBM.get(), this, popupWidth / 2.0, popupTitleHeight / 2.0, Aligns::CENTER);
}

void NormalPopup::createCloseButton() {
  closeButton = ButtonFactory::createCloseButton();
  DisplayUtil::add(closeButton.get(), this, popupWidth - CLOSE_BUTTON_MARGIN, CLOSE_BUTTON_MARGIN, Aligns::TOP_RIGHT);
  closeButton->addEventListener(PointerEvent::CLICK, {this, &NormalPopup::closeButton_clickHandler});
}

void NormalPopup::setButtonMode(const std::string& okLabel, const ClickHandler& okHandler,
                                const std::string& cancelLabel, const ClickHandler& cancelHandler) {
  if (buttonsContainer) return;
  // An untitled panel already ends 80 above the popup's bottom. A titled one ends 20 above it, and
  // giving up 60 brings it to the same 80.
  if (!popupTitle.empty()) backGround->front()->setHeight(backGround->front()->height() - BUTTON_ROW_HEIGHT);

  buttonsContainer = make<Sprite>();
  okButton = buttonsContainer->addNew<LabelButton>(okLabel, BUTTON_PADDING);
  okButton->addEventListener(PointerEvent::CLICK, okHandler);
  if (!cancelLabel.empty()) {
    cancelButton = ButtonFactory::createOrangeLabelButton(cancelLabel, BUTTON_PADDING);
    cancelButton->addEventListener(PointerEvent::CLICK, cancelHandler);
    DisplayUtil::add(cancelButton.get(), buttonsContainer.get(), okButton->width() + BUTTON_GAP);
  }
  // Centred as a whole after both buttons are in, so a single button stands in the middle.
  DisplayUtil::add(buttonsContainer.get(), this, popupWidth / 2.0, popupHeight - BUTTON_ROW_BOTTOM, Aligns::CENTER);
}

void NormalPopup::removeAllListeners() {
  AbstractPopup::removeAllListeners();
  // Both buttons are null until `setButtonMode`, and the second stays null without a cancel label.
  if (okButton) okButton->removeAllListeners();
  if (cancelButton) cancelButton->removeAllListeners();
}

}  // namespace velmora
