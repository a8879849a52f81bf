#include "social/news/NewsRows.h"

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "platform/core/Text.h"
#include "shell/Game.h"
#include "shell/config/Config.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/ButtonFactory.h"
#include "ui/page/SwipeScroller.h"
#include "ui/text/GameTextField.h"
#include "ui/text/TimeFormatter.h"

namespace velmora {

/// All that differs between the rows of two kinds of message.
struct NewsKind {
  std::string_view type;
  std::string_view icon;
  Ref<NineSliceBitmap> (*createBox)();
  std::string_view textKey;
  std::string_view buttonKey;
  NewsUnitEvent::Type accept;
  std::optional<NewsUnitEvent::Type> ignore;
  double buttonGap = 5;
};

namespace {

using namespace NineSliceBitmapFactory;
using Unit = NewsUnitEvent;

constexpr std::array<NewsKind, 6> KINDS{{
    {NewsType::BE_INVITED, "NewsInviteIcon", getPinkBG, "add_friend_request", "accept", Unit::ACCEPT_INVITE,
     Unit::IGNORE_INVITE},
    {NewsType::INVITE_FEEDBACK, "NewsMailIcon", getBlueBG, "invite_feedback", "visit", Unit::VISIT_FRIEND},
    {NewsType::BE_VISIT, "NewsMailIcon", getBlueBG, "visit_feedback", "visit", Unit::VISIT_FRIEND},
    {NewsType::BE_ASK_GIFT, "NewsGiftIcon", getYellowBG, "be_request_gift", "help", Unit::SEND_GIFT, Unit::IGNORE_ASK,
     26},
    {NewsType::ANSWER_GIFT_FEEDBACK, "NewsGiftIcon", getPinkBG, "gift_feedback", "accept", Unit::ACCEPT_GIFT,
     Unit::IGNORE_GIFT},
    {NewsType::GIVE_GIFT_FEEDBACK, "NewsGiftIcon", getPinkBG, "recieve_gift", "accept", Unit::ACCEPT_GIFT,
     Unit::IGNORE_GIFT},
}};

constexpr Rect BACKGROUND{20, 0, 669, NewsBase::HEIGHT};
constexpr Rect BOX{62, 44, 618, 58};
constexpr double TEXT_MARGIN = 10;
constexpr double BUTTON_MARGIN = 5;
constexpr double NAME_WIDTH = 300;
constexpr double HEADING_MIDDLE = 24;
constexpr double ROW_PITCH = NewsBase::HEIGHT + 5;

void addSliced(Sprite* row, NineSliceBitmap* bitmap, const Rect& area) {
  bitmap->setSize(area.width, area.height);
  DisplayUtil::add(bitmap, row, area.x, area.y);
}

}  // namespace

NewsBase::NewsBase(NewsData message, const NewsKind& kind) : data(std::move(message)) {
  addSliced(this, getWhiteBG(), BACKGROUND);
  DisplayUtil::add(Asset::getBitmap(kind.icon), this, 0, HEIGHT / 2.0, Aligns::LEFT);
  addSliced(this, kind.createBox(), BOX);
  createHeading();

  double left = createButton(kind.buttonKey, kind.accept, BOX.right() - BUTTON_MARGIN);
  if (kind.ignore) left = createButton("ignore", *kind.ignore, left - kind.buttonGap);
  const ItemVO* part = Config::ITEMS().getItemVO(data.giftId.value_or(""));
  const auto text =
      GameTextField::createParagraph(Lang::getWord("news", kind.textKey, part != nullptr ? part->name() : ""),
                                     Config::STYLE().normalField(), left - BOX.x - 2 * TEXT_MARGIN);
  DisplayUtil::add(text, this, BOX.x + TEXT_MARGIN, BOX.center().y, Aligns::LEFT);
}

void NewsBase::createHeading() {
  const auto nameStyle = Config::STYLE().popupField().withColor(Palette::DARK_TEAL);
  DisplayUtil::add(GameTextField::createFitted(escapeMarkup(data.name), nameStyle, NAME_WIDTH), this, BOX.x,
                   HEADING_MIDDLE, Aligns::LEFT);

  const auto seconds = Game::now() - std::clamp<std::int64_t>(data.createTime, 0, Game::now());
  const auto age =
      GameTextField::createLabel(Lang::getWord("news", "time_before", TimeFormatter::format(seconds, false)),
                                 Config::STYLE().popupSmallField().withColor(Palette::WALNUT));
  DisplayUtil::add(age, this, BOX.right(), HEADING_MIDDLE, Aligns::RIGHT);
  if (!data.isNew) return;
  const auto mark = Asset::getBitmap("NewIcon");
  mark->setName("NewIcon");
  DisplayUtil::add(mark, this, age->x() - BUTTON_MARGIN, BOX.y, Aligns::BOTTOM_RIGHT);
}

double NewsBase::createButton(std::string_view labelKey, NewsUnitEvent::Type type, double right) {
  const auto style = labelKey == "ignore" ? LabelButton::ORANGE_BUTTON : LabelButton::GREEN_BUTTON;
  const auto button = ButtonFactory::createLabelButton(Lang::getWord("news", labelKey), 14, style);
  DisplayUtil::add(button, this, right, BOX.center().y, Aligns::RIGHT);
  button->addEventListener(PointerEvent::CLICK, {this, [this, type] { emit(type, data); }});
  return button->x();
}

Ref<NewsBase> NewsFactory::createNews(const NewsData& data) {
  const auto kind = std::ranges::find(KINDS, data.type, &NewsKind::type);
  return kind != KINDS.end() ? make<NewsBase>(data, *kind) : nullptr;
}

NewsSelector::NewsSelector() : column(addNew<Sprite>()), scroller(make<SwipeScroller>(column, Axis::Y)) {
  column->setMask(Mask{{0, 0, WIDTH, HEIGHT}});
}

void NewsSelector::fillItems(std::span<const NewsData> messages) {
  column->removeChildren();
  rows.clear();
  for (const NewsData& message : messages) {
    if (const auto row = NewsFactory::createNews(message)) column->addChild(rows.emplace_back(row));
  }
  layout();

  // Presses between the rows drag the list too.
  const double height = rows.empty() ? 0 : rows.back()->y() + NewsBase::HEIGHT;
  column->graphics().clear();
  column->graphics().drawRect({0, 0, WIDTH, height}, Fill{.alpha = 0});
  scroller->setRange(HEIGHT - height, 0);
  scroller->jumpTo(0);
}

void NewsSelector::removeItem(const std::string& messageId) {
  const auto row = std::ranges::find(rows, messageId, [](const NewsBase* shown) { return shown->data.id; });
  if (row == rows.end()) return;
  column->removeChild(*row);
  rows.erase(row);
  layout();
}

void NewsSelector::layout() {
  for (int index = 0; NewsBase * row : rows) row->setY(ROW_PITCH * index++);
}

}  // namespace velmora
