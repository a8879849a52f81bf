/*
 * Builds the whole button in the constructor: icon and text are joined in one sprite, which is
 * then measured to size the green back. Nothing is laid out again later.
 */
#include "ui/button/IconButton.h"

#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/asset/Asset.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr Point MARGIN{20, 10};

}  // namespace

IconButton::IconButton(const std::string& text, DisplayObject* icon, int padding) {
  const auto content = make<Sprite>();
  DisplayUtil::add(icon, content.get());
  DisplayUtil::addTogether(GameTextField::createLabel(text, Config::STYLE().labelButton()).get(), icon, padding, 0,
                           Aligns::LEFT, Aligns::RIGHT);

  const auto back = NineSliceBitmapFactory::getButtonGreen();
  // Needs the finished content: 100 by 30 gives a back of 140 by 50.
  back->setSize(content->width() + 2 * MARGIN.x, content->height() + 2 * MARGIN.y);
  // Added before the content, which would otherwise be covered.
  addChild(back.get());
  DisplayUtil::add(content.get(), this, MARGIN.x, MARGIN.y);
}

IconButton::IconButton(const std::string& text, std::string_view iconSymbol, int padding)
    : IconButton(text, Asset::getBitmap(iconSymbol).get(), padding) {}

}  // namespace velmora
