/*
 * Shows one of two pictures looked up from the icon's symbol; `setSelected` swaps them when the
 * state really changes.
 */
#include "ui/button/SelectButton.h"

#include "base/common/AssetSymbol.h"

namespace velmora {

SelectButton::SelectButton(std::string_view iconSymbol) : bitmap(addNew<Bitmap>()) { changeIcon(iconSymbol); }

void SelectButton::setSelected(bool selected) {
  if (std::exchange(_selected, selected) != selected)
    bitmap->setPicture((selected ? selectedPicture : normalPicture).get());
}

void SelectButton::changeIcon(std::string_view iconSymbol) {
  // Comes first, because both lookups below read the symbol back from the name.
  setName(std::string(iconSymbol));
  normalPicture = AssetSymbol::getPicture(name());
  selectedPicture = AssetSymbol::getPicture(name() + "_press");
  bitmap->setPicture(normalPicture.get());
}

}  // namespace velmora
