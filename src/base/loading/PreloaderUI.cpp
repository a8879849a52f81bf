/*
 * Builds the picture and one centred text field, whose percentage showProgress rewrites until
 * showError sets hasError and locks out further progress.
 */
#include "base/loading/PreloaderUI.h"

#include "base/common/AssetSymbol.h"
#include "base/game/LogicalScreen.h"
#include "base/utils/DisplayUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Effects.h"
#include "platform/display/TextField.h"

namespace velmora {
namespace {

constexpr int LAST_PERCENT = 95;
constexpr double FIELD_WIDTH = 640;
constexpr Rgb INK = 0x5B3A24;
// The figure stands on a busy picture, so a light rim keeps it readable.
constexpr GlowFilter RIM{.color = 0xFFF8EC, .blur = 8, .strength = 6};

}  // namespace

PreloaderUI::PreloaderUI() {
  const auto [width, height] = service<LogicalScreen>();
  // Added first, so that the text lies above it.
  DisplayUtil::center(addNew<Bitmap>(AssetSymbol::getPicture("PreloaderBG").get()).get(), width / 2, height / 2);

  field = addNew<TextField>();
  field->setFormat({.size = 32, .color = INK, .bold = true, .align = TextAlign::CENTER});
  field->setWidth(FIELD_WIDTH);
  // A long error text wraps within FIELD_WIDTH, and the field grows in height instead.
  field->setWordWrap(true);
  field->setAutoSize(TextField::AutoSize::LEFT);
  field->setFilters({RIM});
  // Gives the field its text, and so its height, before it is centred.
  showProgress(0);
  DisplayUtil::center(field.get(), width / 2, height / 2);
}

void PreloaderUI::showProgress(double fraction) {
  // A fraction of 0.5 gives 47.5, which is cut to 47%.
  if (!hasError) field->setText(std::to_string(truncateToInt(fraction * LAST_PERCENT)) + "%");
}

void PreloaderUI::showError(const std::string& text) {
  hasError = true;
  field->setText(text);
}

}  // namespace velmora
