// The common buttons by name.
#pragma once

#include "ui/button/AssetButton.h"
#include "ui/button/LabelButton.h"

namespace velmora::ButtonFactory {

Ref<AssetButton> createAssetButton(std::string_view symbol);
Ref<AssetButton> createCloseButton();
// `padding` is kept free on both sides of the text, so 10 makes the back 20 wider than the label.
Ref<LabelButton> createLabelButton(const std::string& text, int padding = 10,
                                   LabelButton::Style style = LabelButton::GREEN_BUTTON);
Ref<LabelButton> createOrangeLabelButton(const std::string& text, int padding = 10);
Ref<LabelButton> createBlueLabelButton(const std::string& text, int padding = 10);
// With a padding of 10 the text starts at 40: 10 of padding, then 30 reserved for the icon.
Ref<IconLabelButton> createIconLabelButton(std::string_view iconSymbol, const std::string& text, int padding = 10);

}  // namespace velmora::ButtonFactory
