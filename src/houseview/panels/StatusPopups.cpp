/*
 * Lays out the small map panels on a shared frame and runs the countdowns. A derived popup's reset
 * stores its subject and calls startTick; from then on the game's second ticker calls tick, which
 * refreshes time, price and bar, until no time is left or stop is called. Both endings go through
 * stop and raise the same completed signal, so a listener cannot tell them apart by it. The build
 * offer has no countdown, and its reset only fills in texts and price.
 */
#include "houseview/panels/StatusPopups.h"

#include "base/lang/Lang.h"
#include "base/utils/DateFormatter.h"
#include "config/Config.h"
#include "houseview/item/Item.h"
#include "houseview/map/RoomData.h"
#include "shell/Game.h"
#include "ui/button/LabelButton.h"
#include "ui/popup/PopupBG.h"
#include "ui/progress/ProgressBar.h"
#include "ui/text/GameTextField.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr int COUNTDOWN_WIDTH = 310;
constexpr int COUNTDOWN_HEIGHT = 200;
constexpr double MARGIN = 20;
constexpr double TITLE_TOP = 20;
constexpr double TITLE_HEIGHT = 38;
// 20 + 38 + 4 = 62 from the top of the frame.
constexpr double BODY_TOP = TITLE_TOP + TITLE_HEIGHT + 4;
constexpr double LINE_HEIGHT = 30;
/// From the bottom of the frame to the middle of the price and the button.
constexpr double FOOT_MIDDLE = 37;
constexpr int CURRENCY_ICON_WIDTH = 34;
constexpr int BUTTON_PADDING = 16;
constexpr double NOTICE_WIDTH = 260;

Ref<GameTextField> addLine(Sprite& parent, TextStyle style, TextAlign align, const Rect& box) {
  // The style is a copy, so the alignment set here does not reach the caller's.
  style.align = align;
  auto field = parent.addNew<GameTextField>("", style);
  field->setShrinkToFit(true);
  field->setSize(box.width, box.height);
  field->moveTo(box.topLeft());
  return field;
}

}  // namespace

AbstractMiniPopup::AbstractMiniPopup(const Look& look) {
  // Added first, so that it lies behind the texts and the button.
  addNew<MiniPopupBG>(look.width, look.height);
  title = addLine(*this, Config::STYLE().miniPopupTitle(), TextAlign::CENTER,
                  {MARGIN, TITLE_TOP, look.width - 2 * MARGIN, TITLE_HEIGHT});
  setTitle(look.title);

  costLabel =
      addNew<IconLabel>(std::string(look.currencyIcon), CURRENCY_ICON_WIDTH, "0", Config::STYLE().miniPopupCashField());
  // In a frame 200 high the middle of the foot is at 163, so a label 30 high starts at 148.
  costLabel->moveTo(MARGIN, look.height - FOOT_MIDDLE - costLabel->height() / 2);
  _button = addNew<LabelButton>(look.buttonLabel, BUTTON_PADDING);
  _button->moveTo(look.width - MARGIN - _button->width(), look.height - FOOT_MIDDLE - _button->height() / 2);
  // Bound to the pure virtual handler: a click reaches the derived class's version, once
  // construction is over.
  _button->addEventListener(PointerEvent::CLICK, {this, &AbstractMiniPopup::quickButton_clickHandler});
}

LabelButton& AbstractMiniPopup::button() const { return *_button; }

void AbstractMiniPopup::setTitle(const std::string& text) { title->setText(text); }

void AbstractMiniPopup::setCost(int cost) { costLabel->setText(std::to_string(cost)); }

ProgressStatusPopup::ProgressStatusPopup(std::string_view wordGroup)
    : AbstractMiniPopup({COUNTDOWN_WIDTH, COUNTDOWN_HEIGHT, Lang::getWord(wordGroup, "title"),
                         Lang::getWord(wordGroup, "button_text"), "CashBigIcon"}),
      bar(addNew<ProgressBar>("DeliverBar_back", "DeliverBar_front")) {
  bar->moveTo((COUNTDOWN_WIDTH - bar->width()) / 2, BODY_TOP);
  timeField = addLine(*this, Config::STYLE().normalField(), TextAlign::RIGHT,
                      {bar->x(), BODY_TOP + bar->height() + 2, bar->width(), LINE_HEIGHT});
}

void ProgressStatusPopup::stop() {
  // Taken off the ticker before the signal, so that a listener may start a new countdown without
  // losing it here.
  Game::secondTicker().removeMethod({this, &ProgressStatusPopup::tick});
  completed.dispatch();
}

void ProgressStatusPopup::startTick(std::int64_t startTime, int totalSeconds) {
  endTime = startTime + totalSeconds;
  totalTime = totalSeconds;
  // Registered before the first tick, since that tick may already call stop. In the other order a
  // countdown that was over from the start would stay on the ticker.
  Game::secondTicker().addMethod({this, &ProgressStatusPopup::tick});
  tick();
}

void ProgressStatusPopup::tick() {
  const std::int64_t left = std::max<std::int64_t>(endTime - Game::now(), 0);
  timeField->setText(Lang::getWord("common", "countdown_text") + DateFormatter::formatCountDown(left));
  setCost(getCost(static_cast<double>(left)));
  // With 15 of 60 seconds left this is 1 - 15 / 60 = 0.75. The lower limit of 1 avoids a division
  // by zero for a total of 0 whose start still lies ahead.
  bar->setProgress(left == 0 ? 1 : 1 - 1.0 * left / std::max(totalTime, 1));
  // Last, so that listeners find the panel already showing its final state.
  if (left == 0) stop();
}

void DeliverStatusPopup::reset(Item* item) {
  // Set before the countdown starts, because startTick may signal completion at once and listeners
  // may then ask for the item.
  _item = share(item);
  startTick(item->itemData().createTime, item->vo().deliverTime());
}

Item* DeliverStatusPopup::item() const { return _item.get(); }

int DeliverStatusPopup::getCost(double secondsLeft) const { return Config::QUICK_DELIVER().getQuickCost(secondsLeft); }

void BuildRoomStatusPopup::reset(const RoomData& room) {
  // The id and index also have to be in place before startTick, for the same reason.
  _roomId = room.id();
  _roomIndex = room.buildIndex;
  startTick(room.createTime, Config::ROOM().getRoomOpenTime(room.buildIndex));
}

int BuildRoomStatusPopup::getCost(double secondsLeft) const {
  return Config::QUICK_BUILD_ROOM().getQuickCost(secondsLeft);
}

BuildRoomPopup::BuildRoomPopup()
    : AbstractMiniPopup({WIDTH, HEIGHT, "--", Lang::getWord("buildRoom", "button_text2"), "CoinBigIcon"}),
      notice(addLine(*this, Config::STYLE().normalField(), TextAlign::CENTER,
                     {(WIDTH - NOTICE_WIDTH) / 2, BODY_TOP + 4, NOTICE_WIDTH, LINE_HEIGHT})) {}

void BuildRoomPopup::reset(const RoomData& room, int roomIndex) {
  _roomId = room.id();
  // Taken from the caller, not from the room's buildIndex, which the countdown popup uses.
  _roomIndex = roomIndex;
  setTitle(room.vo.name());
  notice->setText(Lang::getWord("buildRoom", "notice", room.vo.name()));
  setCost(Config::ROOM().getRoomOpenCost(roomIndex));
}

}  // namespace velmora
