/*
 * Lays out the guides' boxes: a constructor sets the box's size, puts down the background, then
 * the text, and last the Next button, which comes from the shared base. The order matters, because
 * later children lie over earlier ones and the text box can only take its height from a finished
 * field.
 */
#include "missions/guides/GuidePopups.h"

#include <cmath>

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "ui/asset/Asset.h"
#include "ui/bitmap/NineSliceBitmap.h"
#include "ui/button/ButtonFactory.h"
#include "ui/button/LabelButton.h"
#include "ui/effect/ObjectLighter.h"
#include "ui/text/GameTextField.h"

namespace velmora {
namespace {

constexpr int BUTTON_PADDING = 20;
constexpr double PULSE_SECONDS = 0.8;
constexpr Point BUTTON_MARGIN{20, 12};
constexpr double TOP_Y = 30;
/// By how much an icon is higher than the line that it ends.
constexpr double ICON_EXCESS = 20;
/// Between the line's last word and the icon that ends it, about a space.
constexpr double ICON_GAP = 6;

constexpr Point NPC_FRONT_POSITION{195, 34};
constexpr Point NPC_TEXT_SIZE{430, 210};
constexpr Point NPC_FOOT{102, 350};
constexpr double NPC_BUTTON_BOTTOM = 26;

}  // namespace

// The point is where the button's bottom right corner goes, in the box's own coordinates. A box
// that does not call this goes on answering false from waitsForItsButton().
void GuidePopupBase::addNextButton(Point bottomRight) {
  const auto button = ButtonFactory::createLabelButton(Lang::getWord("button", "next"), BUTTON_PADDING);
  DisplayUtil::add(button.get(), this, bottomRight.x, bottomRight.y, Aligns::BOTTOM_RIGHT);
  button->addEventListener(PointerEvent::PRESS, {this, &GuidePopupBase::close});
  hasNextButton = true;
  const auto lighter = make<ObjectLighter>(button.get(), LighterOptions{.autoStart = true, .duration = PULSE_SECONDS});
  // The pulse starts by itself. Its end hangs on the closed signal rather than on the press, so a
  // box that its guide closes stops it too.
  closed.addOnce({lighter, &ObjectLighter::stop});
}

TextGuidePopup::TextGuidePopup(const std::string& text, bool withButton, bool onTop)
    : field(GameTextField::createParagraph(text, Config::STYLE().guidePopupField(), WIDTH - 2 * PADDING)),
      onTop(onTop) {
  popupWidth = WIDTH;
  // With a button, a text 80.2 high gives 70 + 81 + 55 = 206, and the button's corner then lies at
  // (660, 194).
  popupHeight = 2 * PADDING + static_cast<int>(std::ceil(field->height())) + (withButton ? PADDING_BOTTOM : 0);
  addNew<MiniPopupBG>(popupWidth, popupHeight, withButton, PopupStyle::YELLOW);
  DisplayUtil::add(field.get(), this, PADDING, PADDING);
  if (withButton) addNextButton(Point{WIDTH, 1.0 * popupHeight} - BUTTON_MARGIN);
}

void TextGuidePopup::addIcon(DisplayObject* icon) {
  const Rect line = field->lineMetrics(field->numLines() - 1).box;
  icon->setScale((line.height + ICON_EXCESS) / icon->height());
  // It starts a space after the last line's end, level with that line's top, and reaches below it.
  icon->moveTo(field->x() + line.right() + ICON_GAP, field->y() + field->height() - line.height);
  addChild(icon);
}

void TextGuidePopup::addTo(Sprite* container) {
  AbstractPopup::addTo(container);
  // Follows the base's addTo, so that this height replaces any set there.
  if (onTop) setY(TOP_Y);
}

NPCGuidePopupBg::NPCGuidePopupBg() : AbstractPopupBG(WIDTH, HEIGHT, PopupStyle::YELLOW) {
  front()->setSize(FRONT_WIDTH, FRONT_HEIGHT);
  front()->moveTo(NPC_FRONT_POSITION);
  DisplayUtil::add(Asset::getBitmap("NPC_Guide").get(), this, NPC_FOOT.x, NPC_FOOT.y, Aligns::BOTTOM);
}

NPCGuidePopup::NPCGuidePopup(const std::string& text) {
  popupWidth = NPCGuidePopupBg::WIDTH;
  popupHeight = NPCGuidePopupBg::HEIGHT;
  const Rect panel = addNew<NPCGuidePopupBg>()->front()->boundsIn(this);

  const auto field = GameTextField::createParagraph(text, Config::STYLE().guidePopupField(), NPC_TEXT_SIZE.x);
  field->setAutoSize(TextField::AutoSize::NONE);
  // A text 150 high keeps its height and is centred; one 300 high is held to 210 and shrinks to
  // fit. Automatic sizing has to be off for the set height to hold.
  field->setHeight(std::min(field->height(), NPC_TEXT_SIZE.y));
  field->setShrinkToFit(true);
  DisplayUtil::add(field.get(), this, panel.center().x, panel.center().y, Aligns::CENTER);
  addNextButton({panel.right(), popupHeight - NPC_BUTTON_BOTTOM});
}

}  // namespace velmora
