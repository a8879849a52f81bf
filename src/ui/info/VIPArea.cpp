/*
 * Builds the badge once, in the constructor: a picture button with the localized word fitted into
 * the band below the crown. It keeps no members and attaches no click listener here.
 */
#include "ui/info/VIPArea.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Palette.h"
#include "ui/button/AssetButton.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

/// The band below the crown, in the picture's coordinates.
constexpr Point WORD_MIDDLE{36, 51};
constexpr double WORD_WIDTH = 52;
constexpr int WORD_SIZE = 18;

}  // namespace

VIPArea::VIPArea() {
  const auto button = addNew<AssetButton>("VIPIcon");
  const auto style =
      Config::STYLE().labelButton().withSize(WORD_SIZE).withRim(Palette::DARK_PERIWINKLE).withAlign(TextAlign::CENTER);
  const auto word = GameTextField::createFitted(Lang::getWord("badge", "vip"), style, WORD_WIDTH);
  // The word is added to the button, not to this area, so WORD_MIDDLE counts from the button's
  // corner.
  DisplayUtil::add(word.get(), button.get(), WORD_MIDDLE.x, WORD_MIDDLE.y, Aligns::CENTER);
}

}  // namespace velmora
