#include "missions/popups/MissionNote.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/lang/Lang.h"
#include "base/utils/DisplayUtil.h"
#include "base/utils/DrawUtil.h"
#include "config/Config.h"
#include "houseview/MapEvents.h"
#include "missions/MissionItem.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"
#include "shell/native/GAUtil.h"
#include "ui/asset/Asset.h"
#include "ui/asset/Palette.h"
#include "ui/button/AssetButton.h"
#include "ui/button/LabelButton.h"
#include "ui/text/GameTextField.h"
#include "ui/text/IconLabel.h"
#include "ui/text/NewMark.h"

namespace velmora {
namespace {

constexpr Rgb NEW_COLOR = 0xFFF9D4;
constexpr Rgb DONE_COLOR = 0x9F9F9F;
constexpr Rgb OPEN_COLOR = 0x6694B6;
constexpr double CORNER_DIAMETER = 20;
constexpr double RIM = 2;
constexpr Point MARGIN{18, 12};
constexpr double GAP = 8;
constexpr double DESCRIPTION_WIDTH = 538;
constexpr double CONDITION_WIDTH = 506;
/// The last condition keeps clear of the prizes.
constexpr double LAST_CONDITION_WIDTH = 335;
constexpr double MARK_WIDTH = 32;
/// From the top of one condition to the next, unless the first wraps.
constexpr double LINE_STEP = 26;
/// Kept free under the conditions; the prizes stand in it, beside the last condition.
constexpr double PRIZE_SPACE_HEIGHT = 80;
constexpr int PRIZE_ICON_SIZE = 32;
constexpr double PRIZE_GAP = 10;

/// In the order of MissionPrizeType.
constexpr std::array PRIZE_ICONS = {"CoinBigIcon", "CashBigIcon", "ExpIcon"};

}  // namespace

MissionNoteEvent::MissionNoteEvent(EventType<MissionNoteEvent> type, MissionItem* missionItem,
                                   MissionCondition* condition)
    : Event(type, Bubbles::YES), missionItem(share(missionItem)), condition(share(condition)) {}

MissionNote::MissionNote(MissionItem* mission) : mission(share(mission)) {
  setName(fmt::format("mission {}", mission->mid()));
  const double conditionsEnd = addConditions(addHeading() + GAP) + PRIZE_SPACE_HEIGHT;
  if (!mission->room().empty()) addSearchIcon();

  const auto prizes = createPrizeBlock();
  DisplayUtil::add(prizes.get(), this, WIDTH - MARGIN.x, conditionsEnd, Aligns::BOTTOM_RIGHT);
  drawPaper(std::max(conditionsEnd, DisplayUtil::bottom(prizes.get())) + MARGIN.y);
}

void MissionNote::drawPaper(double height) {
  DrawUtil::fillRoundRect(graphics(), Palette::SAND, WIDTH, height, 1, CORNER_DIAMETER);
  DrawUtil::fillRoundRect(graphics(), mission->isNew ? NEW_COLOR : Palette::WHITE, WIDTH - 2 * RIM, height - 2 * RIM, 1,
                          CORNER_DIAMETER - 2 * RIM, RIM, RIM);
}

double MissionNote::addHeading() {
  const auto title = GameTextField::createLabel(mission->title(), Config::STYLE().popupHeadField());
  DisplayUtil::add(title.get(), this, MARGIN.x, MARGIN.y);
  if (mission->isNew) {
    const auto mark = make<NewMark>();
    DisplayUtil::addTogether(mark.get(), title.get(), GAP, 0, Aligns::LEFT, Aligns::RIGHT);
  }
  const auto description =
      GameTextField::createParagraph(mission->description(), Config::STYLE().popupSmallField(), DESCRIPTION_WIDTH);
  DisplayUtil::addTogether(description.get(), title.get(), 0, 2, Aligns::TOP_LEFT, Aligns::BOTTOM_LEFT);
  return DisplayUtil::bottom(description.get());
}

double MissionNote::addConditions(double top) {
  for (const auto& condition : mission->conditions()) {
    const bool isLast = condition == mission->conditions().back();
    top += addCondition(*condition, top, isLast ? LAST_CONDITION_WIDTH : CONDITION_WIDTH);
  }
  return top;
}

double MissionNote::addCondition(MissionCondition& condition, double top, double textWidth) {
  const bool done = condition.isCompleted();
  const auto text = GameTextField::createParagraph(
      LangUtils::fillArgs(condition.desc, LangUtils::argumentTexts(condition.value, condition.count)),
      Config::STYLE().normalField().withColor(done ? DONE_COLOR : OPEN_COLOR), textWidth);
  text->setName("condition");
  DisplayUtil::add(text.get(), this, MARGIN.x + MARK_WIDTH, top);

  const Rect firstLine = text->lineMetrics(0).box;
  const double middle = top + firstLine.center().y;
  DisplayUtil::add(Asset::getBitmap(done ? "CheckIcon" : "DotIcon").get(), this, MARGIN.x + MARK_WIDTH / 2, middle,
                   Aligns::CENTER);
  // A condition that wraps, or whose control is taller than the step, pushes the next one down rather than under it.
  double extent = text->lineMetrics(text->numLines() - 1).box.bottom() - firstLine.y;
  if (const auto control = createControl(condition)) {
    DisplayUtil::add(control.get(), this, text->x() + text->textWidth() + 2 * GAP, middle, Aligns::LEFT);
    extent = std::max(extent, control->height());
  }
  return std::max(LINE_STEP, extent);
}

Ref<Sprite> MissionNote::createControl(MissionCondition& condition) {
  if (condition.action == "userreview") {
    const auto review = make<LabelButton>(Lang::getWord("button", "enter_app_link"));
    review->addEventListener(PointerEvent::CLICK,
                             {this, [this] { emit(MissionNoteEvent::USER_REVIEW, mission.get()); }});
    return review;
  }
  if (condition.cate.empty() || condition.isCompleted()) return nullptr;
  const auto cart = make<AssetButton>("ShopCartIcon");
  cart->addEventListener(PointerEvent::CLICK, {this, [this, &condition] {
                                                 emit(MissionNoteEvent::BUY_MISSION_ITEM, mission.get(), &condition);
                                                 GAUtil::logClick("itemGuide");
                                               }});
  return cart;
}

void MissionNote::addSearchIcon() {
  const auto search = make<AssetButton>("SearchIcon");
  DisplayUtil::add(search.get(), this, WIDTH - MARGIN.x, MARGIN.y, Aligns::TOP_RIGHT);
  search->addEventListener(PointerEvent::CLICK, {this, [this] {
                                                   emit(RoomEvent::SEARCH_ROOM, mission->room(), Bubbles::YES);
                                                   GAUtil::logClick("roomGuide");
                                                 }});
}

Ref<Sprite> MissionNote::createPrizeBlock() {
  auto block = make<Sprite>();
  block->setName("prizes");
  const TextStyle style = Config::STYLE().normalField();
  Ref<DisplayObject> last = GameTextField::createLabel(Lang::getWord("mission", "reward"), style);
  DisplayUtil::add(last.get(), block.get(), 0, PRIZE_ICON_SIZE / 2.0, Aligns::LEFT);
  for (const auto& [type, count] : mission->prizes()) {
    const auto prize =
        make<IconLabel>(PRIZE_ICONS.at(static_cast<std::size_t>(type)), PRIZE_ICON_SIZE, std::to_string(count), style);
    DisplayUtil::addTogether(prize.get(), last.get(), PRIZE_GAP, 0, Aligns::LEFT, Aligns::RIGHT);
    last = prize;
  }
  if (mission->canSkip())
    DisplayUtil::add(createSkipButton().get(), block.get(), block->width(), block->height() + GAP / 2,
                     Aligns::TOP_RIGHT);
  return block;
}

Ref<Sprite> MissionNote::createSkipButton() {
  const auto button = make<IconLabelButton>(
      "CashIcon", fmt::format("{}  {}", mission->skipcost(), Lang::getWord("button", "skip_mission")));
  button->addEventListener(PointerEvent::CLICK,
                           {this, [this] { emit(MissionNoteEvent::SKIP_MISSION, mission.get()); }});
  return button;
}

}  // namespace velmora
