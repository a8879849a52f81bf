/*
 * Shows which care an item needs and turns a press into a timed run of the bar. The press puts
 * `step` on the frame ticker, which fills the bar over 25 frames and then dispatches `completed`.
 * The bar's visibility doubles as the mark of a run in progress.
 */
#include "houseview/item/CareTip.h"

#include "houseview/MapEvents.h"
#include "houseview/item/Item.h"
#include "houseview/map/isomap/MapInfo.h"
#include "platform/display/Bitmap.h"
#include "shell/Game.h"
#include "ui/asset/Asset.h"
#include "ui/progress/ProgressBar.h"

namespace velmora {
namespace {

constexpr int CARE_FRAMES = 25;
constexpr double BAR_GAP = 3;

std::string_view iconOf(ItemCareType type) {
  if (type == ItemCareType::CLEAN) return "CleanIcon";
  return type == ItemCareType::WATER ? "WaterIcon" : "FixIcon";
}

}  // namespace

CareTip::CareTip(ItemCareType type, Item* item)
    : icon(addNew<Bitmap>()), bar(addNew<ProgressBar>("CareBar_back", "CareBar_front")) {
  bar->setVisible(false);
  reset(type, item);
  addEventListener(MapMouseEvent::MAP_MOUSE_DOWN, {this, &CareTip::start});
  addEventListener(Event::ENTER_FRAME, {this, &CareTip::keepOutFromUnderControls});
}

void CareTip::reset(ItemCareType type, Item* item) {
  _type = type;
  _item = item;
  framesDone = 0;
  bar->setProgress(0);
  icon->setPicture(Asset::getBMD(iconOf(type)).get());
  // The wider of the two sets the middle: an icon of 40 over a bar of 60 gives 30, so the icon
  // starts at 10 and the bar at 0.
  const double middle = std::max(icon->width(), bar->width()) / 2;
  icon->setX(middle - icon->width() / 2);
  bar->moveTo(middle - bar->width() / 2, icon->height() + BAR_GAP);
}

Item* CareTip::item() const { return _item.get(); }

// The hidden bar counts in the tip's measures, but not in what the player sees of it.
void CareTip::keepOutFromUnderControls() {
  const Rect drawn = icon->globalBounds();
  MapInfo::hideUnderControls(*this, bar->visible() ? drawn.united(bar->globalBounds()) : drawn);
}

void CareTip::start() {
  // A second press during a run must not start the count again.
  if (bar->visible()) return;
  framesDone = 0;
  bar->setProgress(0);
  bar->setVisible(true);
  Game::frameTicker().addMethod({this, &CareTip::step});
}

void CareTip::step() {
  bar->setProgress(1.0 * ++framesDone / CARE_FRAMES);
  if (framesDone < CARE_FRAMES) return;
  // The tip is idle again before listeners hear of it, as they may reset or remove it.
  Game::frameTicker().removeMethod({this, &CareTip::step});
  bar->setVisible(false);
  completed.dispatch();
}

}  // namespace velmora
