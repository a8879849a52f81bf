/*
 * Builds the two popups about the current job from a shared base, which lays out the name, the
 * income, the time and one button. The subclasses supply the button and what a click on it does. A
 * click only emits an event with the job's data; the mediator closes the popup and passes the
 * event on. Times are pushed in through `setTime` once the content exists.
 */
#include "economy/jobs/JobStatusPopups.h"

#include "base/controls/SoundManager.h"
#include "base/lang/Lang.h"
#include "base/utils/DateFormatter.h"
#include "base/utils/DisplayUtil.h"
#include "config/Config.h"
#include "economy/jobs/JobFact.h"
#include "ui/asset/SoundName.h"
#include "ui/button/ButtonFactory.h"
#include "ui/button/IconButton.h"
#include "ui/text/IconLabel.h"

namespace velmora {
namespace {

constexpr int WIDTH = 460;
constexpr int HEIGHT = 346;
constexpr double PANEL_HEIGHT = 180;
constexpr double NAME_MARGIN = 20;
constexpr double NAME_MIDDLE = 34;
// The facts stand high and to the left, clear of the guide's arrow, which rests at the top right of the button.
constexpr Point FACTS{46, 62};
// Lines are 35 high, which leaves 5 between them. The second one spans 102 to 137 and so ends
// above the panel's height of 180.
constexpr double FACT_STEP = 40;
constexpr double CAPTION_WIDTH = 120;
constexpr double BUTTON_MIDDLE = HEIGHT - 46;

// Returns a copy. For an unknown type it still carries that type, so `jobType()` stays true to the
// request.
JobVO jobOfType(int type) {
  const JobVO* configured = Config::JOB().getVOByType(type);
  return configured != nullptr ? *configured : JobVO{.type = type};
}

std::string nameOfJob(int type) {
  const JobVO* configured = Config::JOB().getVOByType(type);
  return configured != nullptr ? configured->name() : Lang::getWord("jobs", "odd_job");
}

}  // namespace

// The content is not built here: `createContent` calls the pure virtual `createButton`, which
// cannot reach the subclass while the base is being constructed.
JobStatusPopup::JobStatusPopup(int jobType, std::string_view titleKey)
    : NormalPopup(WIDTH, HEIGHT, Lang::getWord("jobs", titleKey)), vo(jobOfType(jobType)) {}

void JobStatusPopup::createContent() {
  backGround->front()->setHeight(PANEL_HEIGHT);
  const auto nameStyle = Config::STYLE().popupHeadField().withAlign(TextAlign::CENTER);
  const auto name = GameTextField::createParagraph(nameOfJob(vo.type), nameStyle, contentWidth - 2 * NAME_MARGIN);
  DisplayUtil::add(name.get(), contentContainer.get(), NAME_MARGIN, NAME_MIDDLE, Aligns::LEFT);

  contentContainer->addNew<JobFact>("job_income", CAPTION_WIDTH, "CoinBigIcon", std::to_string(vo.coins))
      ->moveTo(FACTS);
  // Zero is a placeholder until the first `setTime`.
  timeFact =
      contentContainer->addNew<JobFact>("left_time", CAPTION_WIDTH, "ClockBigIcon", DateFormatter::formatCountDown(0));
  timeFact->moveTo(FACTS.x, FACTS.y + FACT_STEP);

  _button = createButton();
  // Placed on the popup itself and not in the content container, so its position is measured from
  // the popup's full size: 230 across and 300 down.
  DisplayUtil::add(_button.get(), this, WIDTH / 2.0, BUTTON_MIDDLE, Aligns::CENTER);
  _button->addEventListener(PointerEvent::CLICK, {this, &JobStatusPopup::onButtonClick});
}

void JobStatusPopup::setTime(int seconds) { timeFact->setValue(DateFormatter::formatCountDown(seconds)); }

void JobStatusPopup::setGuideMode(bool on) { closeButton->setInputEnabled(!on); }

Ref<Sprite> DoingJobPopup::createButton() {
  // The button is sized once, so it starts with the price of the whole job, which is the highest.
  const auto cost = std::to_string(Config::JOB().getQuickFinishCost(vo.time));
  // Kept as a member so that `setTime` can change the price; it is null until the content is
  // created.
  costLabel = make<IconLabel>("CashBigIcon", JobFact::HEIGHT, cost, Config::STYLE().labelButton());
  return make<IconButton>(Lang::getWord("jobs", "quick_finish"), costLabel.get(), 14);
}

// Time and price come from the same seconds, so they always match on screen. The label does not
// decide the charge, which is worked out anew when the job is finished.
void DoingJobPopup::setTime(int seconds) {
  JobStatusPopup::setTime(seconds);
  costLabel->setText(std::to_string(Config::JOB().getQuickFinishCost(seconds)));
}

Ref<Sprite> FinishJobPopup::createButton() {
  return ButtonFactory::createLabelButton(Lang::getWord("jobs", "get_reward"), 36);
}

void FinishJobPopup::onButtonClick() {
  SoundManager::getInstance().playSound(SoundName::GET_INCOME);
  // The coins in `vo` are the amount that is paid out, so a job that is no longer configured can
  // still be collected and cleared.
  emit(JobEvent::GET_JOB_INCOME, vo);
}

}  // namespace velmora
