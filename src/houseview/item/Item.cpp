/*
 * Draws an item in its orientation and keeps a footprint, a delivery marker and a care tip in line
 * with the picture. Direction and delivery state live in the item data, so a change is written
 * there and then shown. A turn runs through `applyDirection` and a delivery change through
 * `enterState`; both place the markers anew. The second ticker watches a running delivery, while
 * arrival, finished delivery and completed care go out as events.
 */
#include "houseview/item/Item.h"

#include "base/utils/DisplayEffectUtil.h"
#include "houseview/MapEvents.h"
#include "houseview/item/CareTip.h"
#include "houseview/map/isomap/MapInfo.h"
#include "houseview/map/isomap/ScreenUtil.h"
#include "houseview/map/isomap/TileFactory.h"
#include "platform/display/Bitmap.h"
#include "shell/Game.h"
#include "ui/asset/Asset.h"

namespace velmora {
namespace {

constexpr double UNDELIVERED_DARKNESS = 0.35;
constexpr double NO_PLACE_DARKNESS = 0.2;
constexpr Rgb FOOTPRINT_COLOR = 0x00FF00;
constexpr double FOOTPRINT_ALPHA = 0.5;

}  // namespace

void Item::render() {
  if (!picture) picture = addNew<Bitmap>();
  applyDirection();
  validatePosition();
}

void Item::changeDirection(Direction direction) {
  if (std::exchange(_itemData->o, direction) != direction) applyDirection();
}

// East is the front picture mirrored, and west the back picture; an item without one always shows its front.
void Item::applyDirection() {
  const Direction facing = _itemData->o;
  _footprint = _itemData->footprintFacing(facing);
  // A rug gets no height; the footprint is already swapped for east and west.
  setIsoSize({_footprint.xSize * CELL_SIZE, _footprint.ySize * CELL_SIZE, canPass() ? 0 : _zSize * CELL_SIZE});
  if (!picture) return;

  const std::string backSymbol = _itemData->gid() + "_b";
  // Without a back picture, north looks like south, and west like east.
  const bool showsBack = (facing == Direction::NORTH || facing == Direction::WEST) && Asset::hasAsset(backSymbol);
  const double side = facing == Direction::EAST || facing == Direction::WEST ? -1 : 1;
  const Point anchor = showsBack ? Point{vo().anchorXB(), vo().anchorYB()} : Point{vo().anchorX(), vo().anchorY()};
  picture->setPicture(Asset::getBMD(showsBack ? backSymbol : _itemData->gid()).get());
  picture->setScaleX(side);
  // Puts the anchor pixel on the origin. A mirrored picture reaches to the left, so its offset
  // changes sign: anchor (30, 80) gives (-30, -80) unmirrored and (30, -80) mirrored.
  picture->moveTo(-anchor.x * side, -anchor.y);

  // A turn can swap the footprint's sides and change the picture's box, so whatever was laid out
  // by them is laid out again.
  if (greenRect) showGreenRect();
  placeMarkers();
}

Bitmap* Item::content() const { return picture.get(); }

Rect Item::pictureBox() const { return picture ? picture->boundsIn(this) : Rect(); }

Point Item::topCentre() const { return localToGlobal({pictureBox().center().x, pictureBox().y}); }

bool Item::hitTest(Point screenPoint) const {
  if (picture && picture->hitsPixel(screenPoint)) return true;
  // The marker counts with its whole box, which makes it easy to hit. While the item waits to be
  // built, only the picture's pixels count.
  return marker && _itemData->deliveryStatus != DeliveryStatus::WAIT_FOR_BUILD && marker->alpha() > 0 &&
         marker->hitsBox(screenPoint);
}

void Item::showGreenRect() {
  if (canPutOnWall()) return;
  // Showing twice replaces the rectangle instead of stacking a second one.
  hideGreenRect();
  greenRect = TileFactory::createRect(_footprint.xSize, _footprint.ySize, FOOTPRINT_COLOR);
  greenRect->setAlpha(FOOTPRINT_ALPHA);
  // Index 0 puts it behind the picture and the markers.
  addChildAt(greenRect.get(), 0);
}

void Item::hideGreenRect() { removeChild(std::exchange(greenRect, nullptr).get()); }

void Item::setIsDark(bool dark) {
  // This dims the whole item, markers included, whereas `setDarkened` touches the picture alone.
  if (std::exchange(_isDark, dark) != dark) DisplayEffectUtil::dark(this, dark ? NO_PLACE_DARKNESS : 0);
}

void Item::addCareTip(ItemCareType type) {
  if (!picture) return;
  removeCareTip();
  _tip = addNew<CareTip>(type, this);
  _tip->completed.add({this, &Item::onCareCompleted});
  placeMarkers();
}

void Item::removeCareTip() {
  if (!_tip) return;
  // Cut off before the field is cleared, because `onCareCompleted` reads the type from `_tip` and
  // must not run without one.
  _tip->completed.removeAll();
  removeChild(std::exchange(_tip, nullptr).get());
}

CareTip* Item::tip() const { return _tip.get(); }

std::optional<ItemCareType> Item::careType() const { return _tip ? std::optional(_tip->type()) : std::nullopt; }

void Item::setTipVisible(bool visible) {
  if (_tip) _tip->setVisible(visible);
}

void Item::onCareCompleted() { emit(ItemCareEvent::CARE_ITEM, this, _tip->type(), Bubbles::YES); }

void Item::startDelivering() {
  enterState(DeliveryStatus::IS_DELIVERING, "ClockBigIcon");
  // This has to follow `enterState`, which takes the check off the ticker; in this order a
  // repeated call leaves one registration.
  Game::secondTicker().addMethod({this, &Item::checkArrival});
}

void Item::endDelivering() {
  waitSignFor();
  emit(DeliveryEvent::DELIVERY_FINISHED, this);
}

void Item::waitSignFor() { enterState(DeliveryStatus::WAIT_FOR_SIGN, "SignForIcon"); }

void Item::signFor() { enterState(DeliveryStatus::NORMAL, {}); }

void Item::startBuild() { enterState(DeliveryStatus::WAIT_FOR_BUILD, "Opt_diy"); }

// With a delivery time of 300 and a purchase at 1000, 200 are left at 1100. From 1300 on the
// result is zero or negative, which counts as arrived.
std::int64_t Item::deliverySecondsLeft() const { return vo().deliverTime() - (Game::now() - _itemData->createTime); }

void Item::checkDeliveryStatus() {
  switch (_itemData->deliveryStatus) {
    case DeliveryStatus::IS_DELIVERING:
      // A delivery that ran out in the meantime goes straight to waiting for the signature,
      // without an arrival event.
      return deliverySecondsLeft() > 0 ? startDelivering() : waitSignFor();
    case DeliveryStatus::WAIT_FOR_SIGN:
      return waitSignFor();
    case DeliveryStatus::WAIT_FOR_BUILD:
      return startBuild();
    case DeliveryStatus::NORMAL:
      return;
  }
}

void Item::checkFriendStatus() {
  const DeliveryStatus status = _itemData->deliveryStatus;
  // Neither the state nor the markers change here: a delivery whose time is up, or one that waits
  // for a signature, looks like a finished item.
  setDarkened(status == DeliveryStatus::WAIT_FOR_BUILD ||
              (status == DeliveryStatus::IS_DELIVERING && deliverySecondsLeft() > 0));
}

void Item::enterState(DeliveryStatus status, std::string_view markerSymbol) {
  // Every change of state ends the wait for an arrival; only `startDelivering` takes it up again.
  Game::secondTicker().removeMethod({this, &Item::checkArrival});
  _itemData->deliveryStatus = status;
  setDarkened(status != DeliveryStatus::NORMAL);
  removeChild(std::exchange(marker, nullptr).get());
  if (markerSymbol.empty()) return;
  marker = addNew<Bitmap>(Asset::getBMD(markerSymbol).get());
  marker->setName(std::string(markerSymbol));
  // Like the care tip, it steps out of sight under a control of the head-up display.
  marker->addEventListener(Event::ENTER_FRAME, {this, &Item::keepMarkerOutFromUnderControls});
  placeMarkers();
}

void Item::keepMarkerOutFromUnderControls() {
  if (marker) MapInfo::hideUnderControls(*marker, marker->globalBounds());
}

void Item::setDarkened(bool darkened) { DisplayEffectUtil::dark(picture.get(), darkened ? UNDELIVERED_DARKNESS : 0); }

void Item::placeMarkers() {
  const Rect box = pictureBox();
  if (marker) marker->moveTo(box.center() - marker->localBounds().center());
  // Centred on the item's origin rather than on the picture, with its lower edge on the picture's
  // top: a tip of 40 by 50 over a box that starts at -120 goes to (-20, -170).
  if (_tip) _tip->moveTo(-_tip->width() / 2, box.y - _tip->height());
}

// While the home map is off the display nobody would hear of the arrival, so it waits for the player's return.
void Item::checkArrival() {
  if (_itemData->deliveryStatus != DeliveryStatus::IS_DELIVERING || deliverySecondsLeft() > 0 || stage() == nullptr)
    return;
  // Removed before the event, so that the arrival is announced once. The state stays at delivering
  // until `endDelivering` or another change moves it on.
  Game::secondTicker().removeMethod({this, &Item::checkArrival});
  emit(MapItemEvent::DELIVERY_COMPLETE, this);
}

}  // namespace velmora
