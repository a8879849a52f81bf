/*
 * Makes a new button on each call. The close, orange and blue variants fix a symbol or a style and
 * hand over to the general functions.
 */
#include "ui/button/ButtonFactory.h"

namespace velmora::ButtonFactory {

Ref<AssetButton> createAssetButton(std::string_view symbol) { return make<AssetButton>(symbol); }

Ref<AssetButton> createCloseButton() { return createAssetButton("CloseButton"); }

Ref<LabelButton> createLabelButton(const std::string& text, int padding, LabelButton::Style style) {
  return make<LabelButton>(text, padding, style);
}

Ref<LabelButton> createOrangeLabelButton(const std::string& text, int padding) {
  return createLabelButton(text, padding, LabelButton::ORANGE_BUTTON);
}

Ref<LabelButton> createBlueLabelButton(const std::string& text, int padding) {
  return createLabelButton(text, padding, LabelButton::BLUE_BUTTON);
}

// Takes no style: `IconLabelButton` gives its base class just the text and padding, so the green
// default applies.
Ref<IconLabelButton> createIconLabelButton(std::string_view iconSymbol, const std::string& text, int padding) {
  return make<IconLabelButton>(iconSymbol, text, padding);
}

}  // namespace velmora::ButtonFactory
