/*
 * Builds a row for each message and stacks the rows in a scrolling column. NewsFactory picks the
 * row class by the message's type, and NewsBase lays out the shared frame, calling its subclass
 * for the icon, the box, the text and the buttons. Buttons are placed from the right and the text
 * gets the room they leave, so they must come first. A click emits an event with a copy of the
 * message, which bubbles up to the popup. NewsSelector owns the rows and finds them again by
 * message id.
 */
#include "social/news/NewsRows.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/ButtonFactory.h"
#include "ui/page/SwipeScroller.h"
#include "ui/text/GameTextField.h"
#include "ui/text/NewMark.h"
#include "ui/text/TimeFormatter.h"

namespace velmora {
namespace {

constexpr Rect BACKGROUND{20, 0, 669, NewsBase::HEIGHT};
constexpr Rect BOX{62, 44, 618, 58};
constexpr double TEXT_MARGIN = 10;
constexpr double BUTTON_MARGIN = 5;
constexpr int BUTTON_PADDING = 14;
constexpr double WIDE_BUTTON_GAP = 26;
constexpr double NAME_WIDTH = 300;
constexpr double HEADING_MIDDLE = 24;
// The distance from one row's top to the next: 107 + 5 = 112, which leaves a gap of 5.
constexpr double ROW_PITCH = NewsBase::HEIGHT + 5;

void addSliced(Sprite* row, NineSliceBitmap* bitmap, const Rect& area) {
  bitmap->setSize(area.width, area.height);
  DisplayUtil::add(bitmap, row, area.x, area.y);
}

}  // namespace

// This work cannot be done in the constructor, where virtual calls would not yet reach the
// subclass that supplies the text and the buttons.
void NewsBase::onCreated() {
  addSliced(this, NineSliceBitmapFactory::getWhiteBG().get(), BACKGROUND);
  DisplayUtil::add(Asset::getBitmap(getIcon()).get(), this, 0, HEIGHT / 2.0, Aligns::LEFT);
  addSliced(this, getContentBG().get(), BOX);
  createContentTitle();
  createRecieveTime();
  // Must be set before createButtons, which moves it left, and createContent must come last, since
  // it takes its width from the result. In another order the text could run under the buttons.
  buttonsLeft = BOX.right();
  createButtons();
  createContent();
}

Ref<NineSliceBitmap> NewsBase::getContentBG() const { return NineSliceBitmapFactory::getPinkBG(); }

void NewsBase::createContentTitle() {
  const auto nameStyle = Config::STYLE().popupField().withColor(Palette::DARK_TEAL);
  // The name is plain text and the field reads markup, so it is escaped. A long name is fitted
  // into NAME_WIDTH, clear of the age on the right.
  DisplayUtil::add(GameTextField::createFitted(escapeMarkup(data.name), nameStyle, NAME_WIDTH).get(), this, BOX.x,
                   HEADING_MIDDLE, Aligns::LEFT);
}

void NewsBase::createRecieveTime() {
  // The clamp keeps the age from going negative when the server's clock is ahead: with now at
  // 1000, a time of 940 gives 60 seconds and a time of 1200 gives 0.
  const auto seconds = Game::now() - std::clamp<std::int64_t>(data.createTime, 0, Game::now());
  const auto age =
      GameTextField::createLabel(Lang::getWord("news", "time_before", TimeFormatter::format(seconds, false)),
                                 Config::STYLE().popupSmallField().withColor(Palette::WALNUT));
  DisplayUtil::add(age.get(), this, BOX.right(), HEADING_MIDDLE, Aligns::RIGHT);
  if (!data.isNew) return;
  const auto mark = make<NewMark>();
  // Hangs on the left end of the age text, whose width varies, and so has to be placed after it.
  DisplayUtil::add(mark.get(), this, age->x() - BUTTON_MARGIN, BOX.y, Aligns::BOTTOM_RIGHT);
}

void NewsBase::createContent() {
  const auto text = GameTextField::createParagraph(getContent(), Config::STYLE().normalField(),
                                                   buttonsLeft - BOX.x - 2 * TEXT_MARGIN);
  DisplayUtil::add(text.get(), this, BOX.x + TEXT_MARGIN, BOX.center().y, Aligns::LEFT);
}

std::string NewsBase::word(std::string_view key) const {
  const ItemVO* part = Config::ITEMS().getItemVO(data.giftId.value_or(""));
  // A part that the item list does not know leaves the name blank instead of failing, so the text
  // still appears.
  return Lang::getWord("news", key, part != nullptr ? part->name() : "");
}

void NewsBase::addButton(std::string_view labelKey, NewsUnitEvent::Type type) {
  placeButton(ButtonFactory::createLabelButton(word(labelKey), BUTTON_PADDING).get(), type, BUTTON_MARGIN);
}

void NewsBase::addIgnoreButton(NewsUnitEvent::Type type, double gap) {
  placeButton(ButtonFactory::createLabelButton(word("ignore"), BUTTON_PADDING, LabelButton::ORANGE_BUTTON).get(), type,
              gap);
}

void NewsBase::placeButton(Sprite* button, NewsUnitEvent::Type type, double gap) {
  // Each button ends a gap left of the one before. A first button 100 wide spans 575 to 675; with
  // the same gap of 5, the second ends at 570.
  DisplayUtil::add(button, this, buttonsLeft - gap, BOX.center().y, Aligns::RIGHT);
  // The type is captured by value because the parameter is gone by the time of the click.
  button->addEventListener(PointerEvent::CLICK, {this, [this, type] { emit(type, data); }});
  buttonsLeft = button->x();
}

void InviteNews::createButtons() {
  addButton("accept", NewsUnitEvent::ACCEPT_INVITE);
  addIgnoreButton(NewsUnitEvent::IGNORE_INVITE);
}

std::string AcceptGiftNews::getContent() const {
  return word(data.type == NewsType::ANSWER_GIFT_FEEDBACK ? "gift_feedback" : "recieve_gift");
}

void AcceptGiftNews::createButtons() {
  addButton("accept", NewsUnitEvent::ACCEPT_GIFT);
  addIgnoreButton(NewsUnitEvent::IGNORE_GIFT);
}

Ref<NineSliceBitmap> GiftNews::getContentBG() const { return NineSliceBitmapFactory::getYellowBG(); }

void GiftNews::createButtons() {
  addButton("help", NewsUnitEvent::SEND_GIFT);
  // The wider gap sets this button further from its neighbour than in the other rows.
  addIgnoreButton(NewsUnitEvent::IGNORE_ASK, WIDE_BUTTON_GAP);
}

Ref<NineSliceBitmap> FeedbackNews::getContentBG() const { return NineSliceBitmapFactory::getBlueBG(); }

std::string FeedbackNews::getContent() const {
  return word(data.type == NewsType::BE_VISIT ? "visit_feedback" : "invite_feedback");
}

Ref<NewsBase> NewsFactory::createNews(const NewsData& data) {
  using namespace NewsType;
  // Each type has to be named here to be shown. One that matches no line gets null, which
  // fillItems skips.
  if (data.type == BE_INVITED) return make<InviteNews>(data);
  if (data.type == BE_ASK_GIFT) return make<GiftNews>(data);
  if (data.type == BE_VISIT || data.type == INVITE_FEEDBACK) return make<FeedbackNews>(data);
  if (data.type == GIVE_GIFT_FEEDBACK || data.type == ANSWER_GIFT_FEEDBACK) return make<AcceptGiftNews>(data);
  return nullptr;
}

// The scroller takes the column's pointer, so the column has to stay declared before it in the
// class.
NewsSelector::NewsSelector() : column(addNew<Sprite>()), scroller(make<SwipeScroller>(column.get(), Axis::Y)) {
  column->setMask(Mask{{0, 0, WIDTH, HEIGHT}});
}

void NewsSelector::fillItems(std::span<const NewsData> messages) {
  column->removeChildren();
  // The column and this vector hold the same rows and must change together, here as in removeItem.
  rows.clear();
  for (const NewsData& message : messages) {
    if (const auto row = NewsFactory::createNews(message)) column->addChild(rows.emplace_back(row).get());
  }
  // Has to run before the height is taken, which is read from the last row's position.
  layout();

  // Presses between the rows drag the list too.
  const double height = rows.empty() ? 0 : rows.back()->y() + NewsBase::HEIGHT;
  // Without this, a refill would draw its area over the former one, and a shorter list would keep
  // the old, longer area.
  column->graphics().clear();
  column->graphics().drawRect({0, 0, WIDTH, height}, Fill{.alpha = 0});
  // The lower bound is where the last row's bottom meets the list's. Five rows are 4 * 112 + 107 =
  // 555 high, so the column can move up to 411 - 555 = -144.
  scroller->setRange(HEIGHT - height, 0);
  scroller->jumpTo(0);
}

void NewsSelector::removeItem(const std::string& messageId) {
  // Compares the id in the row's own copy of the message, so the search does not depend on the
  // model's list. An id without a row changes nothing.
  const auto row = std::ranges::find(rows, messageId, [](const auto& shown) { return shown->data.id; });
  if (row == rows.end()) return;
  column->removeChild(row->get());
  rows.erase(row);
  layout();
}

void NewsSelector::layout() {
  for (int index = 0; const auto& row : rows) row->setY(ROW_PITCH * index++);
}

}  // namespace velmora
