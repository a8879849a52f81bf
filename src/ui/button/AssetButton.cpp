/*
 * Swaps one bitmap's picture between a normal, a pressed and a disabled look. The pointer
 * listeners and `setEnable` all go through `showLook`, which chooses from the enabled flag and the
 * pressed state.
 */
#include "ui/button/AssetButton.h"

#include "base/common/AssetSymbol.h"

namespace velmora {

AssetButton::AssetButton(Picture* normal, Picture* pressed, Picture* disabled)
    : buttonAssset(addNew<Bitmap>(normal)),
      normalBMD(share(normal)),
      pressedBMD(share(pressed != nullptr ? pressed : normal)),
      disableBMD(share(disabled != nullptr ? disabled : normal)) {
  addEventListener(PointerEvent::PRESS, {this, &AssetButton::mouseDownHandler});
  addEventListener(PointerEvent::RELEASE, {this, &AssetButton::mouseUpHandler});
  addEventListener(PointerEvent::OUT, {this, &AssetButton::mouseUpHandler});
}

AssetButton::AssetButton(std::string_view symbol)
    : AssetButton(AssetSymbol::getPicture(symbol).get(), AssetSymbol::findPicture(std::string(symbol) + "_press").get(),
                  AssetSymbol::findPicture(std::string(symbol) + "_disable").get()) {
  setName(std::string(symbol));
}

void AssetButton::setEnable(bool enable) {
  // An unchanged flag ends here, so a repeated call leaves input and look alone.
  if (std::exchange(_enable, enable) == enable) return;
  setInputEnabled(enable);
  showLook(false);
}

void AssetButton::showLook(bool pressed) {
  // Disabled outranks pressed, so a release that arrives after disabling keeps the disabled look.
  buttonAssset->setPicture((!_enable ? disableBMD : pressed ? pressedBMD : normalBMD).get());
}

}  // namespace velmora
