/*
 * Stacks the layers of a popup frame: the back, for blue popups a highlight, and the front panel.
 * `AbstractPopupBG` picks the pictures by style and height and sizes the back; its subclasses then
 * size and place the front. The order in which the layers are added is the order in which they are
 * drawn.
 */
#include "ui/popup/PopupBG.h"

#include <cmath>

#include "base/utils/DisplayUtil.h"
#include "ui/asset/Asset.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"

namespace velmora {
namespace {

constexpr int LARGE_BACK_HEIGHT = 270;
/// The highlight is drawn for a popup of this width.
constexpr double HIGHLIGHT_POPUP_WIDTH = 570;
constexpr double HIGHLIGHT_Y = 13;

Ref<NineSliceBitmap> backOf(PopupStyle style, int height) {
  using namespace NineSliceBitmapFactory;
  // A height of 270 takes the large picture, 269 the small one.
  const bool isLarge = height >= LARGE_BACK_HEIGHT;
  if (style == PopupStyle::BLUE) return isLarge ? getPopupBack() : getPopupMinBack();
  return isLarge ? getYellowPopupBack() : getYellowPopupMinBack();
}

}  // namespace

AbstractPopupBG::AbstractPopupBG(int width, int height, PopupStyle style) : _back(backOf(style, height)) {
  _back->setSize(width, height);
  addChild(_back.get());
  if (style == PopupStyle::BLUE) {
    const auto highlight = Asset::getBitmap("Popup_back_highlight");
    highlight->setScale(width / HIGHLIGHT_POPUP_WIDTH);
    DisplayUtil::add(highlight.get(), this, std::trunc((width - highlight->width()) / 2), HIGHLIGHT_Y);
    _front = NineSliceBitmapFactory::getPopupFront();
  } else {
    _front = NineSliceBitmapFactory::getYellowPopupFront();
  }
  addChild(_front.get());
}

NormalPopupBG::NormalPopupBG(int width, int height, bool hasTitleArea) : AbstractPopupBG(width, height) {
  // The height is the same with or without a title; just the position differs. A popup of 300 has
  // a panel of 200, at 80 or at 20.
  front()->setSize(width - 2 * PADDING, height - PADDING_TOP_HAS_TITLE - PADDING);
  front()->moveTo(PADDING, hasTitleArea ? PADDING_TOP_HAS_TITLE : PADDING_TOP_NO_TITLE);
}

MiniPopupBG::MiniPopupBG(int width, int height, bool hasButton, PopupStyle style)
    : AbstractPopupBG(width, height, style) {
  // At 300 by 180 the panel is 270 by 95 with a button, 270 by 150 without.
  front()->setSize(width - 2 * PADDING, height - 2 * PADDING - (hasButton ? PADDING_BOTTOM : 0));
  front()->moveTo(PADDING, PADDING);
}

}  // namespace velmora
