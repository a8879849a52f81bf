/*
 * Places a picture and lays one fitted, slightly turned word over its middle. The size and width
 * of the word are shares of the picture, so a smaller picture gets a smaller word.
 */
#include "ui/text/NewMark.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "base/utils/TextStyle.h"
#include "config/Config.h"
#include "platform/display/Bitmap.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

/// As the burst's own lettering was: a little aslant, across its middle.
constexpr double WORD_TURN = -12;
// A burst 44 high gives 13.2, which is cut to size 13.
constexpr double WORD_SIZE_SHARE = 0.3;
constexpr double WORD_WIDTH_SHARE = 0.78;

}  // namespace

NewMark::NewMark(std::string_view symbol) {
  setName(std::string(symbol));
  setInteractive(false);
  const auto burst = Asset::getBitmap(symbol);
  addChild(burst.get());
  const auto style = Config::STYLE()
                         .labelButton()
                         .withSize(static_cast<int>(burst->height() * WORD_SIZE_SHARE))
                         .withRim(Palette::DARK_CORAL)
                         .withAlign(TextAlign::CENTER);
  const auto word =
      GameTextField::createFitted(Lang::getWord("badge", "new"), style, burst->width() * WORD_WIDTH_SHARE);
  // The word is centred on the origin of a sprite of its own, so the turn goes round the middle of
  // the word and not round a corner.
  const auto turned = addNew<Sprite>();
  DisplayUtil::add(word.get(), turned.get(), 0, 0, Aligns::CENTER);
  turned->setRotation(WORD_TURN);
  turned->moveTo(burst->width() / 2, burst->height() / 2);
}

}  // namespace velmora
