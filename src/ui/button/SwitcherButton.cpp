/*
 * Shows a switch picture with an "on" and an "off" text, and colours the text of the current state
 * differently. A press and an outside call both go through `setIsOn`, which stores the state,
 * redraws and then tells the listeners.
 */
#include "ui/button/SwitcherButton.h"

#include "base/common/AssetSymbol.h"
#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr double TEXT_WIDTH = 90;

Ref<GameTextField> createText(std::string_view key) {
  return GameTextField::createFitted(Lang::getWord("button", key),
                                     Config::STYLE().labelButton().withAlign(TextAlign::CENTER), TEXT_WIDTH);
}

}  // namespace

SwitcherButton::SwitcherButton(bool isOn)
    : _isOn(isOn), bitmap(addNew<Bitmap>()), onText(createText("on_text")), offText(createText("off_text")) {
  // Gives the bitmap its picture before the texts are aligned to its edges.
  showState();
  DisplayUtil::addTogether(onText.get(), bitmap.get(), 0, 0, Aligns::RIGHT, Aligns::RIGHT);
  DisplayUtil::addTogether(offText.get(), bitmap.get(), 0, 0, Aligns::LEFT, Aligns::LEFT);
  addEventListener(PointerEvent::PRESS, {this, &SwitcherButton::flip});
}

void SwitcherButton::setIsOn(bool isOn) {
  // Setting the same value again redraws nothing and dispatches nothing.
  if (std::exchange(_isOn, isOn) == isOn) return;
  showState();
  // Comes last, so listeners find the new state and look in place.
  changed.dispatch();
}

void SwitcherButton::showState() {
  bitmap->setPicture(AssetSymbol::getPicture(_isOn ? "Switcher_on" : "Switcher_off").get());
  onText->setTextColor(_isOn ? ENABLE_COLOR : DISABLE_COLOR);
  offText->setTextColor(_isOn ? DISABLE_COLOR : ENABLE_COLOR);
}

}  // namespace velmora
