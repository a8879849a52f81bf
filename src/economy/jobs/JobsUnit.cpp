/*
 * Draws one job as a card: a frame, a heading, two facts, and at the foot either a lock strip or a
 * button. The constructor compares the player's level with the job's once and builds the foot
 * accordingly, so a card does not change when the level does. On a locked card _button stays null,
 * and button() and enterGuideMode depend on that. A click on the button emits the card's own vo.
 */
#include "economy/jobs/JobsUnit.h"

#include "base/lang/Lang.h"
#include "base/utils/DateFormatter.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "economy/jobs/JobEvent.h"
#include "economy/jobs/JobFact.h"
#include "shell/Game.h"
#include "ui/asset/Palette.h"
#include "ui/bitmap/NineSliceBitmapFactory.h"
#include "ui/button/ButtonFactory.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr double MARGIN = 16;
constexpr double CORNER_RADIUS = 16;
constexpr double HEADING_MIDDLE = 33;
constexpr double BADGE_WIDTH = 50;
constexpr double FACTS_TOP = 64;
constexpr double FACT_STEP = 39;
constexpr double CAPTION_WIDTH = 90;
constexpr double FOOT_MIDDLE = 176;
constexpr Rgb LOCKED_BACK = 0xE9E5DE;

/// One picture for all locked cards.
struct LockStrip {
  static constexpr bool MADE_ON_FIRST_USE = true;
  // Built once at 286 by 54 and shared; createLock wraps it in a new Bitmap for the card it is
  // building.
  Ref<Picture> picture =
      NineSliceBitmapFactory::transferNineSliceBitmap(NineSliceBitmapFactory::getJobLockBG().get(), 286, 54);
};

}  // namespace

JobsUnit::JobsUnit(const JobVO& vo, int playerLevel) : vo(vo) {
  // Reaching the level is enough: a job of level 5 is locked at 4 and open at 5.
  const bool isLocked = playerLevel < vo.level;
  const Stroke edge{.color = vo.isVIP ? Palette::SUN : Palette::SAND, .width = 2};
  // The rectangle is pulled in by half the stroke, 1 on each side, so that an outline centred on
  // its path stays within WIDTH by HEIGHT.
  graphics().drawRoundRect(Rect{0, 0, WIDTH, HEIGHT}.grown(-edge.width / 2), CORNER_RADIUS,
                           Fill{.color = isLocked ? LOCKED_BACK : Palette::WHITE}, edge);
  createHeading();
  createFacts();
  isLocked ? createLock() : createButton();
}

LabelButton* JobsUnit::button() const { return _button.get(); }

void JobsUnit::enterGuideMode() {
  // A locked card has no button, so there is nothing to switch off.
  if (_button) _button->setInputEnabled(false);
}

void JobsUnit::createHeading() {
  const auto style = Config::STYLE().popupField();
  // Leaves 300 - 2 * 16 = 268 for the name, or 218 on a VIP job, so that a long name wraps before
  // it reaches the badge at the right edge.
  const double nameWidth = WIDTH - 2 * MARGIN - (vo.isVIP ? BADGE_WIDTH : 0);
  const auto name =
      GameTextField::createParagraph(vo.name(), style.withSize(21).withColor(Palette::DARK_TEAL), nameWidth);
  DisplayUtil::add(name.get(), this, MARGIN, HEADING_MIDDLE, Aligns::LEFT);
  if (!vo.isVIP) return;
  const auto badgeStyle = style.withSize(24).withBold().withColor(Palette::SUN).withRim(Palette::WALNUT);
  DisplayUtil::add(GameTextField::createLabel(Lang::getWord("jobs", "vip"), badgeStyle).get(), this, WIDTH - MARGIN,
                   HEADING_MIDDLE, Aligns::RIGHT);
}

void JobsUnit::createFacts() {
  addNew<JobFact>("job_time", CAPTION_WIDTH, "ClockBigIcon", DateFormatter::formatDeliverTime(vo.time))
      ->moveTo(MARGIN, FACTS_TOP);
  addNew<JobFact>("job_income", CAPTION_WIDTH, "CoinBigIcon", std::to_string(vo.coins))
      ->moveTo(MARGIN, FACTS_TOP + FACT_STEP);
}

void JobsUnit::createLock() {
  const auto label = make<IconLabel>("LockIcon", JobFact::HEIGHT, Lang::getWord("jobs", "job_lock", vo.level),
                                     Config::STYLE().unitItemLock());
  // The strip is added before the label, as later children are drawn on top. Both are centred on
  // the same point.
  DisplayUtil::add(make<Bitmap>((service<LockStrip>().picture).get()).get(), this, WIDTH / 2.0, FOOT_MIDDLE,
                   Aligns::CENTER);
  DisplayUtil::add(label.get(), this, WIDTH / 2.0, FOOT_MIDDLE, Aligns::CENTER);
}

// A job that the player may not take looks disabled but still reacts, so that the game can say why.
void JobsUnit::createButton() {
  // Gray is a matter of looks here: the listener below is attached in both cases, so SELECT_JOB is
  // emitted for a VIP job even when the player is no VIP.
  const auto look = vo.isVIP && !Game::isVIP() ? LabelButton::GRAY_BUTTON : LabelButton::GREEN_BUTTON;
  _button = ButtonFactory::createLabelButton(Lang::getWord("jobs", "job_button"), 36, look);
  DisplayUtil::add(_button.get(), this, WIDTH / 2.0, FOOT_MIDDLE - 2, Aligns::CENTER);
  _button->addEventListener(PointerEvent::CLICK, {this, [this] { emit(JobEvent::SELECT_JOB, vo); }});
}

}  // namespace velmora
