/*
 * Lays the job cards out in two columns inside a scroll list, and can narrow input to a single
 * card for the tutorial. fillData builds both the cards and the list, so until it has run
 * guideUnit finds no card and enterGuideMode returns without touching the list. The order of units
 * decides where a card stands in the grid and which one the tutorial picks.
 */
#include "economy/jobs/JobsPopup.h"

#include "base/lang/Lang.h"
#include "config/Config.h"
#include "economy/jobs/JobsUnit.h"
#include "ui/button/AssetButton.h"
#include "ui/list/ScrollList.h"

namespace velmora {
namespace {

constexpr int WIDTH = 718;
constexpr int HEIGHT = 569;
constexpr double PANEL_WIDTH = 640;
constexpr double WINDOW_INSET = 15;
constexpr double BAR_GAP = 8;
constexpr std::size_t COLUMNS = 2;
constexpr Point CARD_STEP{JobsUnit::WIDTH + 10, 216};
constexpr std::size_t GUIDE_INDEX = 2;
constexpr std::array UNLISTED_TYPES = {11, 12};

}  // namespace

JobsPopup::JobsPopup() : NormalPopup(WIDTH, HEIGHT, Lang::getWord("jobs", "jobs_popup_title")) {}

void JobsPopup::fillData(std::span<const JobVO> jobs, int playerLevel) {
  const auto cards = make<Sprite>();
  for (const JobVO& job : jobs) {
    if (std::ranges::count(UNLISTED_TYPES, job.type) > 0) continue;
    // The cell follows from the cards made so far, not from the job's place in the input, so a
    // skipped job leaves no hole. With five cards made, the next goes to row 5 / 2 = 2, column 5 %
    // 2 = 1.
    const std::size_t row = units.size() / COLUMNS;
    const std::size_t column = units.size() % COLUMNS;
    units.emplace_back(cards->addNew<JobsUnit>(job, playerLevel))
        ->moveTo(static_cast<double>(column) * CARD_STEP.x, static_cast<double>(row) * CARD_STEP.y);
  }

  backGround->front()->setWidth(PANEL_WIDTH);
  // Measured after the width is set, since the window and the scroll bar are placed from these
  // bounds.
  const Rect panel = backGround->front()->boundsIn(this);
  list = addNew<ScrollList>(
      cards.get(), ScrollList::Layout{.window = panel.grown(-WINDOW_INSET), .bar = {panel.right() + BAR_GAP, panel.y}});
}

JobsUnit* JobsPopup::guideUnit() const {
  // The index counts listed cards, so index 2 is the first card of the second row. The size is
  // tested first, which keeps a short list from being read past its end.
  return units.size() > GUIDE_INDEX && units[GUIDE_INDEX]->button() != nullptr ? units[GUIDE_INDEX].get() : nullptr;
}

void JobsPopup::enterGuideMode() {
  if (guideUnit() == nullptr) return;
  closeButton->setInputEnabled(false);
  list->setScrollEnabled(false);
  for (const auto& unit : units) {
    if (unit != guideUnit()) unit->enterGuideMode();
  }
}

Rect JobsPopup::crossOnScreen() const {
  // Centred, as every popup is shown; the window is narrower than a screen of any width the game runs at.
  const DeviceConfig& device = Config::DEVICE();
  const Rect cross = closeButton->boundsIn(this);
  // Half of the space left over is the popup's left edge: a screen 1000 wide and a popup 718 wide
  // give 141, to which the cross's own x is added.
  return {(device.width() - popupWidth) / 2.0 + cross.x, (device.height() - popupHeight) / 2.0 + cross.y, cross.width,
          cross.height};
}

}  // namespace velmora
