/*
 * Builds a popup from a centred text, a row of prizes and a confirm button. The content is laid
 * out first, because the panel takes its size from it, and the buttons are placed last. The
 * confirm button does nothing by itself: whoever uses the popup attaches the action through
 * confirmButton(). The close button, when asked for, closes the popup directly.
 */
#include "social/mails/ShowItemPopup.h"

#include "base/lang/Lang.h"
#include "base/layout/HMultiLineLayout.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "ui/button/ButtonFactory.h"
#include "ui/popup/PopupBG.h"
#include "ui/text/GameTextField.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr double TEXT_WIDTH = 481;
/// More would push the button off the screen.
constexpr double TEXT_MAX_HEIGHT = 340;
constexpr int ICON_SIZE = 46;
constexpr double ROW_HEIGHT = 112;
constexpr double LINE_HEIGHT = 50;
constexpr double GAP = 10;
/// Keeps the content clear of the panel's rounded edges.
constexpr double PADDING = 12;
constexpr Point FRAME{80, 115};
constexpr double CLOSE_MARGIN = 5;

Ref<GameTextField> createText(const std::string& text) {
  auto field =
      GameTextField::createParagraph(text, Config::STYLE().normalField().withAlign(TextAlign::CENTER), TEXT_WIDTH);
  // A text up to 340 high keeps its natural size. For a longer one automatic sizing is turned off
  // first, so that the field can hold the fixed height and shrink the text into it.
  if (field->height() > TEXT_MAX_HEIGHT) {
    field->setAutoSize(TextField::AutoSize::NONE);
    field->setHeight(TEXT_MAX_HEIGHT);
    field->setShrinkToFit(true);
  }
  return field;
}

std::string symbolOf(const MailPrize& prize) {
  // An item's id doubles as the name of its symbol, while coins and cash have fixed ones.
  if (prize.type == MailPrizeType::ITEM) return prize.gid;
  return prize.type == MailPrizeType::COIN ? "CoinBigIcon" : "CashBigIcon";
}

Ref<Sprite> createPrizeRow(std::span<const MailPrize> prizes) {
  auto row = make<Sprite>();
  HMultiLineLayout lines(row.get(), LINE_HEIGHT,
                         {.width = ShowItemPopup::WIDTH, .height = ROW_HEIGHT, .horizontalGap = GAP});
  lines.setLineAlign(Aligns::CENTER);
  for (const MailPrize& prize : prizes)
    lines.add(make<IconLabel>(symbolOf(prize), ICON_SIZE, std::to_string(prize.count)));
  lines.layout();
  // The row has its real size only after the layout. Two lines of 50 go into the height of 112,
  // three do not, so a long list has to be fitted here.
  DisplayUtil::restrain(row.get(), ShowItemPopup::WIDTH, ROW_HEIGHT);
  return row;
}

Ref<Sprite> createContent(const std::string& text, std::span<const MailPrize> prizes) {
  auto content = make<Sprite>();
  const auto field = createText(text);
  const auto row = createPrizeRow(prizes);
  // Half the wider part is the common axis. With a text 481 wide and a row of 300, it lies at
  // 240.5 and the row starts at 90.5.
  const double middle = std::max(field->width(), row->width()) / 2;
  DisplayUtil::add(field.get(), content.get(), middle, 0, Aligns::TOP);
  // Without prizes the row and its gap are left out, so the panel closes up around the text.
  if (!prizes.empty()) DisplayUtil::add(row.get(), content.get(), middle, field->height() + GAP, Aligns::TOP);
  return content;
}

}  // namespace

ShowItemPopup::ShowItemPopup(const std::string& text, std::span<const MailPrize> prizes, bool hasCloseButton)
    : _confirmButton(ButtonFactory::createLabelButton(Lang::getWord("button", "confirm"), 20)) {
  const auto content = createContent(text, prizes);
  // Content of 481 by 200 gives a panel 481 + 80 = 561 wide and 200 + 24 + 115 = 339 high.
  popupWidth = static_cast<int>(content->width() + FRAME.x);
  popupHeight = static_cast<int>(content->height() + 2 * PADDING + FRAME.y);
  const NineSliceBitmap* panel = addNew<NormalPopupBG>(popupWidth, popupHeight, false)->front();
  DisplayUtil::addTogether(content.get(), panel, 0, 0, Aligns::CENTER, Aligns::CENTER, this);
  // The button hangs 10 below the panel and is not part of popupHeight, which is why the text's
  // height has to be limited.
  DisplayUtil::addTogether(_confirmButton.get(), panel, 0, GAP, Aligns::TOP, Aligns::BOTTOM, this);
  if (!hasCloseButton) return;

  const auto closeButton = ButtonFactory::createCloseButton();
  DisplayUtil::add(closeButton.get(), this, popupWidth - CLOSE_MARGIN, CLOSE_MARGIN, Aligns::TOP_RIGHT);
  closeButton->addEventListener(PointerEvent::CLICK, {this, &ShowItemPopup::close});
}

LabelButton* ShowItemPopup::confirmButton() const { return _confirmButton.get(); }

}  // namespace velmora
