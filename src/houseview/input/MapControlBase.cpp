/*
 * Turns raw pointer input into the hooks onPress, onHold and onRelease of the derived controls.
 * Presses are heard on the map container; each one then adds release listeners to the stage and
 * puts onHold on the frame ticker, and endPress takes both away again.
 */
#include "houseview/input/MapControlBase.h"

#include "houseview/map/Map.h"
#include "houseview/map/RoomManager.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"
#include "shell/Game.h"

namespace velmora {
namespace {

constexpr double WHEEL_IN = 1.1;
constexpr double WHEEL_OUT = 0.9;
/// On the way down, so that no listener can swallow the release and leave the map stuck to the pointer.
constexpr ListenOptions FIRST{.capture = true, .priority = 100};

}  // namespace

MapControlBase::MapControlBase(Map* map) : map(share(map)) {}

void MapControlBase::enableMode() {
  Sprite& source = map->mapContainer();
  source.addEventListener(PointerEvent::PRESS, {this, &MapControlBase::mouseDownHandler});
  source.addEventListener(PointerEvent::WHEEL, {this, &MapControlBase::mouseWheelHandler});
  source.addEventListener(PointerEvent::PINCH, {this, &MapControlBase::gestureZoomHandler});
}

// Leaves a press under way alone, since its listeners sit on the stage; dispose ends that as well.
void MapControlBase::disableMode() { map->mapContainer().removeListenersOf(this); }

void MapControlBase::dispose() {
  disableMode();
  endPress();
}

void MapControlBase::mouseDownHandler() {
  // Set before onHold can run, so that the first drag step starts from the press.
  lastPoint = map->pointer();
  service<Stage>().holdPointer();
  service<Stage>().addEventListener(PointerEvent::RELEASE, {this, &MapControlBase::mouseUpHandler}, FIRST);
  // Whichever of the two listeners hears the release first removes both through endPress.
  service<Stage>().addEventListener(PointerEvent::RELEASE, {this, &MapControlBase::mouseUpHandler});
  Game::frameTicker().addMethod({this, &MapControlBase::onHold});
  map->roomManager().hideBuildRoomPopup();
  map->roomManager().stopBlinkTile();
  onPress(lastPoint);
}

void MapControlBase::mouseUpHandler() {
  endPress();
  onRelease(map->pointer());
}

void MapControlBase::endPress() {
  service<Stage>().removeListenersOf(this);
  Game::frameTicker().removeMethod({this, &MapControlBase::onHold});
}

void MapControlBase::dragMap() {
  const Point point = map->pointer();
  // The exchange answers the old point and stores the new one, so each frame pans by its own step:
  // from x 100 to 130 at zoom 2 gives -15.
  map->pan((std::exchange(lastPoint, point) - point) / map->getCurrentZoom());
}

void MapControlBase::mouseWheelHandler(const PointerEvent& event) {
  map->zoomIn(event.delta > 0 ? WHEEL_IN : WHEEL_OUT);
}

void MapControlBase::gestureZoomHandler(const PointerEvent& event) {
  // Stops the holding for the rest of this press, so that dragging does not work against the zoom;
  // the release is still heard.
  Game::frameTicker().removeMethod({this, &MapControlBase::onHold});
  map->zoomIn(event.scale);
}

}  // namespace velmora
